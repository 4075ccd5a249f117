/*
 * Tests how a World runs its scene: the order of callbacks, destruction, scene changes, failures,
 * routines, contacts and placement. Probe components write each callback into a global trace, and
 * hooks on them act in the middle of a frame. A test sets up objects, steps frames through the
 * fixture and compares the trace. Lines from the setup are there too, so tests take the trace once
 * before the part they judge, where those would disturb.
 */
#include <gmock/gmock.h>

#include "engine/base/Failure.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/system/Resources.h"
#include "support/basic/LogCapture.h"

namespace brimvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> trace;

std::vector<std::string> TakeTrace() {
    // Hands the lines over and leaves the trace empty, so the next check sees just what came
    // after.
    return std::exchange(trace, {});
}

/// Writes each of its callbacks into the trace, then runs the hook of that name.
class Probe : public Component {
public:
    explicit Probe(int order = 0) : _order(order) {}
    int ExecutionOrder() const override { return _order; }

    std::map<std::string, std::function<void()>> on;

private:
    void Note(const std::string& what) {
        // Written before the hook runs, so whatever the hook causes comes later in the trace.
        trace.push_back(Object().Name() + " " + what);
        // The test with contains matters: the index operator alone would insert an empty function,
        // and calling that throws.
        if (on.contains(what)) on[what]();
    }
    void Created() override { Note("created"); }
    void Enabled() override { Note("enabled"); }
    void Started() override { Note("started"); }
    void Tick() override { Note("tick"); }
    void Disabled() override { Note("disabled"); }
    void Destroyed() override { Note("destroyed"); }
    void ContactEntered(Collider& other) override { Note("met " + other.Object().Name()); }

    int _order;
};

class Scene : public testing::Test {
protected:
    void Frames(int count = 1, double seconds = 0.01) {
        while (count-- > 0) {
            // The clock moves first, so the step already sees the new time.
            Time::Advance(seconds);
            world.Step();
        }
    }

    static Probe& AddProbe(std::string name) { return CreateObject(std::move(name)).Add<Probe>(); }

    // Declared before the world and so destroyed after it, which lets it catch what is logged
    // while the world goes down.
    test::LogCapture log;
    World world;
};

TEST_F(Scene, CallbacksWaitForTheWholeTemplateAndRunByExecutionOrder) {
    SceneObject& root = Instantiate(Template("a", [](SceneObject& object) {
        object.Add<Probe>();
        object.AddChild("early").Add<Probe>(-100);
        // Inactive before the template is complete, so even its created callback waits until it is
        // first activated. The object named never is not activated at all and leaves no line, not
        // even when it is destroyed.
        object.AddChild("hidden").Add<Probe>().Object().SetActive(false);
        object.AddChild("never").Add<Probe>().Object().SetActive(false);
        EXPECT_THAT(trace, IsEmpty());
    }));
    EXPECT_THAT(TakeTrace(), ElementsAre("early created", "a created", "early enabled", "a enabled"));
    Frames();
    EXPECT_THAT(TakeTrace(), ElementsAre("early started", "a started", "early tick", "a tick"));

    root.Find("hidden")->SetActive(true);
    // Comes before a frame has passed, so the hidden probe is created and enabled but not started.
    // Disabling goes from the parent down its children, not by execution order.
    root.SetActive(false);
    Frames();
    EXPECT_THAT(TakeTrace(), ElementsAre("hidden created", "hidden enabled", "a disabled", "early disabled",
                                         "hidden disabled"));

    root.Destroy();
    Frames();
    EXPECT_THAT(TakeTrace(), ElementsAre("a destroyed", "early destroyed", "hidden destroyed"));
}

TEST_F(Scene, DestructionWaitsForTheEndOfTheFrameAndKeepsHandlesGood) {
    const Ref<Probe> a = AddProbe("a");
    const Ref<Probe> b = AddProbe("b");
    Frames();
    // The target still ticks in this frame and goes at its end.
    a->on["tick"] = [&] { b->Object().Destroy(); };
    // Asks for another destruction while one is being carried out. It joins the same round: a has
    // no second tick in the trace.
    b->on["destroyed"] = [&] { a->Object().Destroy(); };
    // The handle to b still holds after b's own destroyed callback, and is empty once the round is
    // over.
    a->on["destroyed"] = [&] { EXPECT_TRUE(b); };
    TakeTrace();
    Frames(2);
    EXPECT_THAT(trace,
                ElementsAre("a tick", "b tick", "b disabled", "b destroyed", "a disabled", "a destroyed"));
    EXPECT_FALSE(a || b);
}

TEST_F(Scene, TheOldSceneGoesWithWhatItCreatesWhileGoing) {
    Resources::Register("Scene/Next", [](SceneObject& root) { root.Add<Probe>(); });
    const Ref<SceneObject> kept = CreateObject("kept");
    kept->KeepAcrossScenes();
    Probe& old = AddProbe("old");
    CreateObject("later").Add<Probe>(1);
    Frames();
    // Finds the template registered with a capital N, so case does not matter here.
    old.on["tick"] = [] { LoadScene("next"); };
    // Created while its scene is being cleared, so it goes with it: it is enabled, disabled and
    // destroyed without having started. The new scene begins after that, and still within this
    // frame.
    old.on["destroyed"] = [] { AddProbe("debris"); };
    TakeTrace();
    Frames();
    // The frame that asked for the change is finished first.
    EXPECT_THAT(trace,
                ElementsAre("old tick", "later tick", "later disabled", "later destroyed", "old disabled",
                            "old destroyed", "debris created", "debris enabled", "debris disabled",
                            "debris destroyed", "Next created", "Next enabled", "Next started"));
    EXPECT_TRUE(kept);
    // An unknown scene fails in the call itself, not at the end of the frame.
    EXPECT_THROW(LoadScene("Nowhere"), std::runtime_error);
}

TEST_F(Scene, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    Probe& faulty = AddProbe("a");
    faulty.on["tick"] = [] { throw std::runtime_error("oops"); };
    AddProbe("b");
    Frames();
    EXPECT_EQ(trace.back(), "b tick");
    EXPECT_TRUE(log.Has("oops"));

    // A FatalError is the exception to this: it leaves the step and reaches the caller.
    faulty.on["tick"] = [] { throw FatalError("the end"); };
    EXPECT_THROW(Frames(), FatalError);
}

// Both parameters are values, kept in the coroutine's own frame. A reference to the caller's
// temporary would dangle after the first wait.
Routine NoteAfter(Wait wait, std::string note) {
    co_await wait;
    trace.push_back(note);
}

TEST_F(Scene, GameTimeIsScaledAndCappedButRealTimeIsNot) {
    Probe& owner = AddProbe("owner");
    owner.StartRoutine(NoteAfter(Seconds(1), "game"));
    owner.StartRoutine(NoteAfter(RealSeconds(1), "real"));
    // Routines go on while their owner is inactive; they end with its destruction.
    owner.Object().SetActive(false);
    TakeTrace();

    Time::SetScale(0.5f);
    // After 99 frames 0.99 real seconds have passed, and the next one completes the first. The
    // game clock at half speed has then reached 0.5.
    Frames(99);
    EXPECT_THAT(trace, IsEmpty());
    Frames();
    EXPECT_THAT(TakeTrace(), ElementsAre("real"));

    Time::SetScale(1);
    // Each frame claims 60 seconds but counts for little in game time. Four do not fill the
    // missing half second and the fifth does, so the cap lies between 0.1 and 0.125.
    Frames(4, 60);
    EXPECT_THAT(trace, IsEmpty());
    Frames(1, 60);
    EXPECT_THAT(trace, ElementsAre("game"));
}

Task<int> Answer(bool fail) {
    trace.push_back("asked");
    co_await NextFrame();
    if (fail) throw std::runtime_error("no answer");
    co_return 42;
}

Routine AskTwice() {
    trace.push_back(std::to_string(co_await Answer(false)));
    // The failure is thrown out of this wait and ends the routine, since nothing here catches it.
    co_await Answer(true);
    trace.push_back("not reached");
}

TEST_F(Scene, ARoutineAwaitsAnothersResultOrFailure) {
    Probe& owner = AddProbe("owner");
    owner.Object().SetActive(false);
    TakeTrace();
    const RoutineHandle routine = owner.StartRoutine(AskTwice());
    // A routine runs up to its first wait before StartRoutine returns.
    EXPECT_THAT(trace, ElementsAre("asked"));
    Frames(2);
    // The first frame delivers 42 and asks again at once; the second brings the failure, which is
    // logged.
    EXPECT_THAT(trace, ElementsAre("asked", "42", "asked"));
    EXPECT_TRUE(log.Has("no answer"));
    EXPECT_FALSE(routine);
}

// The pointer is held by value in the coroutine's frame, so its use count shows whether that frame
// has been freed. The wait is on an inner routine, which has to end along with this one.
Routine HoldWhileWaiting([[maybe_unused]] std::shared_ptr<int> held) {
    co_await NoteAfter(Seconds(0.05), "resumed");
}

TEST_F(Scene, ARoutineEndsWithItsOwnerOrWhenStopped) {
    const auto held = std::make_shared<int>();
    Probe& dying = AddProbe("dying");
    dying.StartRoutine(HoldWhileWaiting(held));
    AddProbe("living").StartRoutine(HoldWhileWaiting(held))->Stop();
    Frames(2);
    dying.Object().Destroy();
    Frames();
    // Just 0.03 seconds have passed, less than the wait of 0.05, so neither routine can have
    // finished by itself. A count of 1 is the test's own pointer.
    EXPECT_EQ(held.use_count(), 1);
    Frames(10);
    EXPECT_THAT(trace, testing::Not(testing::Contains("resumed")));
}

TEST_F(Scene, ContactsAreToldOnceOnEntryAndOnlyBetweenLayersThatMeet) {
    world.Triggers().LetLayersMeet(1, 2);
    int entries = 0;
    const auto sphere = [](std::string name, int layer, float x) -> Probe& {
        Probe& probe = AddProbe(std::move(name));
        probe.Object().SetLayer(layer);
        probe.Object().SetPosition({x, 0, 0});
        probe.Object().Add<Collider>(1);
        return probe;
    };
    sphere("hero", 1, 0).on["met foe"] = [&] { ++entries; };
    SceneObject& gone = sphere("gone", 2, 50).Object();
    SceneObject& foe = sphere("foe", 2, 2.1f).Object();
    sphere("friend of foe", 2, 2.5f);
    sphere("ghost", 3, 0);
    gone.Destroy();

    // Spheres of radius 1 meet when their centres are less than 2 apart. 2.1 is outside, 1.9
    // enters, 1.5 stays inside and is not told again, 3.0 leaves and 1.0 enters anew: two entries,
    // each told to both sides.
    for (const float x : {2.1f, 1.9f, 1.5f, 3.0f, 1.0f}) {
        foe.SetPosition({x, 0, 0});
        Frames();
    }
    EXPECT_EQ(entries, 2);
    std::erase_if(trace, [](const std::string& line) { return line.find(" met ") == std::string::npos; });
    EXPECT_THAT(trace, ElementsAre("hero met foe", "foe met hero", "hero met foe", "foe met hero"));
}

/// The contact lines of the trace, the others dropped.
std::vector<std::string> Meetings() {
    // Takes the whole trace, so other lines must be checked before this call, as the newcomer's
    // start is below.
    std::vector<std::string> lines = TakeTrace();
    std::erase_if(lines, [](const std::string& line) { return line.find(" met ") == std::string::npos; });
    return lines;
}

TEST_F(Scene, ContactsAreOfObjectsThatHaveStartedAndAreNotGoing) {
    world.Triggers().LetLayersMeet(1, 2);
    const auto sphere = [](std::string name, int layer, float x) -> Probe& {
        SceneObject& object = CreateObject(std::move(name));
        object.SetLayer(layer);
        object.SetPosition({x, 0, 0});
        object.Add<Collider>(1);
        return object.Add<Probe>();
    };
    Probe& hero = sphere("hero", 1, 0);
    Probe& maker = AddProbe("maker");
    Frames();

    // Made onto the hero by a per-frame callback: its first frame comes before its first contact, which is
    // not spent before then.
    maker.on["tick"] = [&, done = false]() mutable {
        // The flag makes the hook act on its first tick and pass on the later ones.
        if (!std::exchange(done, true)) sphere("newcomer", 2, 0);
    };
    TakeTrace();
    Frames();
    EXPECT_THAT(trace, testing::Contains("newcomer started"));
    EXPECT_THAT(Meetings(), IsEmpty());
    Frames(3);
    EXPECT_THAT(Meetings(), ElementsAre("hero met newcomer", "newcomer met hero"));

    // Asked to go before the contacts, or by an earlier contact of the same step: no meeting.
    SceneObject& doomed = sphere("doomed", 2, 40).Object();
    SceneObject& bomb = sphere("bomb", 2, 50).Object();
    SceneObject& foe = sphere("foe", 2, 60).Object();
    Frames();
    maker.on["tick"] = [&, done = false]() mutable {
        if (std::exchange(done, true)) return;
        for (SceneObject* object : {&doomed, &bomb, &foe}) object->SetPosition({0.5f, 0, 0});
        doomed.Destroy();
    };
    // Works because the bomb's contact is told before the foe's. The foe is then already asked to
    // go, though it still exists and overlaps the hero.
    hero.on["met bomb"] = [&] { foe.Destroy(); };
    TakeTrace();
    Frames(3);
    EXPECT_THAT(Meetings(), ElementsAre("hero met bomb", "bomb met hero"));

    // A component added to a started object waits for a first frame of its own, and so does a copy.
    SceneObject& other = sphere("other", 2, 70).Object();
    const SceneObject& original = sphere("original", 2, 90).Object();
    Frames();
    maker.on["tick"] = [&, done = false]() mutable {
        if (std::exchange(done, true)) return;
        other.SetPosition({0.5f, 0, 0});
        // The hero was started long ago, but this second probe was not, so the meeting with the
        // other sphere gives one line from the hero instead of two.
        hero.Object().Add<Probe>();
    };
    TakeTrace();
    Frames(3);
    EXPECT_THAT(Meetings(), ElementsAre("hero met other", "other met hero"));
    maker.on["tick"] = [&, done = false]() mutable {
        if (std::exchange(done, true)) return;
        SceneObject& copy = CopyObject(original, nullptr);
        copy.SetName("copy");
        copy.SetPosition({0.5f, 0, 0});
    };
    Frames();
    EXPECT_THAT(Meetings(), IsEmpty());
    Frames(2);
    // By now both of the hero's probes have started and each tells the meeting. No line comes from
    // the copy, so it carries no probe of its own.
    EXPECT_THAT(Meetings(), ElementsAre("hero met copy", "hero met copy"));
}

TEST_F(Scene, PlacementGoesThroughTheParents) {
    SceneObject& parent = CreateObject("parent");
    SceneObject& child = parent.AddChild("child");
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(FromEuler({0, 90, 0}));
    parent.SetLocalScale(Vec3(2));
    child.SetLocalPosition({0, 0, 1});
    // The child's offset of 1 along Z is doubled by the scale, turned onto X by the quarter turn
    // and added to the parent's 10, which gives 12.
    EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-5f);
    // Moves in world space: the 3 is neither scaled nor turned by the parent.
    child.Move({0, 0, 3});
    EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 3)), 1e-5f);
}

} // namespace
} // namespace brimvale
