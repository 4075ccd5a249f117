#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "services/local/LocalServices.h"
#include "support/basic/Folders.h"

namespace brimvale::test {

/// Local services on a fresh account file, with just enough of a world to run their routines.
class ServicesFixture : public ::testing::Test, public Tracked {
protected:
    /// Another installation on the same file; while it lives it is the one that Services gives.
    LocalServices Installation(const std::string& player) const {
        return {file, {player, "Name of " + player}};
    }

    void Frame() {
        Worker::SettleAll();
        Time::Advance(0.01);
        world.Step();
    }

    /// Runs the task to its end, and gives its result or throws its failure.
    template <class T>
    T Finish(Task<T> task) {
        std::promise<T> outcome;
        std::future<T> answer = outcome.get_future();
        const RoutineHandle running = world.Routines().Start(*this, Fulfil(std::move(task), outcome));
        EXPECT_NE(answer.wait_for(std::chrono::seconds(0)), std::future_status::ready)
            << "answered in the same frame";
        while (running && running->IsRunning()) Frame();
        return answer.get();
    }

    SignInStatus Authenticate() {
        std::optional<SignInStatus> status;
        Services::Games().Authenticate([&](SignInStatus answer) { status = answer; });
        Frame();
        return status.value();
    }

    std::string NewCode() {
        std::optional<std::string> code;
        Services::Games().RequestServerSideAccess(true, [&](std::string answer) { code = answer; });
        Frame();
        return code.value();
    }

    void SignIn() {
        ASSERT_EQ(Authenticate(), SignInStatus::Success);
        Finish(Services::Authentication().SignIn(NewCode()));
    }

    TempFolder folder;
    const std::filesystem::path file = folder / "accounts.db";
    World world;

private:
    template <class T>
    static Routine Fulfil(Task<T> task, std::promise<T>& outcome) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                outcome.set_value();
            } else {
                outcome.set_value(co_await std::move(task));
            }
        } catch (...) {
            outcome.set_exception(std::current_exception());
        }
    }
};

} // namespace brimvale::test
