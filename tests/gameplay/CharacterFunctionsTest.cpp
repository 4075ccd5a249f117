#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RunningArena.h"

// The functions that a character runs: in the order registered, however many there are, while they are
// registered, and with a function added in mid-walk waiting for the next one.
namespace brimvale::test {
namespace {

/// Writes what happens to it into a shared log.
class Recorder final : public ICharacterRegisterFunction {
public:
    Recorder(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}

    ICharacter* Owner() const override { return _owner; }
    void Initialize(ICharacter& owner) override { _owner = &owner; }
    void Dispose() override { _log.push_back(_name + " dispose"); }
    void Start() override {}
    void Stop() override { _log.push_back(_name + " stop"); }
    void Update() override {
        _log.push_back(_name);
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }

    std::function<void()> onUpdate;

private:
    std::string _name;
    std::vector<std::string>& _log;
    ICharacter* _owner = nullptr;
};

TEST(CharacterFunctions, RunInOrderWhileRegisteredAndNewcomersWaitForTheNextFrame) {
    RunningArena arena;
    Enemy& enemy = arena.SpawnEnemy("drop", {40, 0, 40});
    std::vector<std::string> log;
    std::vector<Recorder*> recorders;
    for (const char* name : {"a", "b", "c", "d"}) {
        auto recorder = std::make_unique<Recorder>(name, log);
        recorders.push_back(recorder.get());
        EXPECT_EQ(&enemy.AddFunction(std::move(recorder)), recorders.back());
        EXPECT_EQ(recorders.back()->Owner(), &enemy);
    }
    recorders[1]->onUpdate = [&] { enemy.AddFunction(std::make_unique<Recorder>("e", log)); };

    arena.game.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d"}));

    log.clear();
    arena.game.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d", "e"}));

    // Taken out, one from the character's own slots and one from beyond them: each is stopped, disposed of
    // and no longer run, and a function that is not there is refused.
    log.clear();
    enemy.RemoveFunction(recorders[0]);
    enemy.RemoveFunction(recorders[3]);
    enemy.RemoveFunction(nullptr);
    arena.game.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a stop", "a dispose", "d stop", "d dispose", "b", "c", "e"}));

    log.clear();
    enemy.ClearFunction();
    arena.game.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"b dispose", "c dispose", "e dispose"}));
    EXPECT_EQ(enemy.FindFunction<Recorder>(), nullptr);
}

} // namespace
} // namespace brimvale::test
