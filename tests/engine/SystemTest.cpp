/*
 * Starts the engine on a temporary data folder and checks what surrounds a game: options,
 * settings, preferences, device, random numbers, virtual time and workers. The fixture prepares
 * the options, and a test changes what it needs before it builds an Engine from them. Where time
 * has to pass, a Driver steps the frames, so the waits count virtual seconds and not real ones.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Failure.h"
#include "engine/base/Files.h"
#include "engine/drive/Driver.h"
#include "engine/scene/Future.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "engine/system/Random.h"
#include "engine/system/Resources.h"
#include "engine/system/Settings.h"
#include "engine/system/Worker.h"
#include "support/basic/Folders.h"
#include "support/basic/LogCapture.h"

namespace brimvale {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class System : public testing::Test {
protected:
    test::TempFolder folder;
    test::LogCapture log;
    Options options{.dataDir = folder.Path(), .resources = test::BuildFolder() / "resources"};
};

TEST(Options, MistakesAreNamed) {
    // The dash stands where the script goes. Of two bare words the first is taken as the script
    // and the second is the mistake; 30 February is well formed, but no such day exists.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--fast", "-"}, "unknown option --fast"}, {{"-", "--seed"}, "--seed needs a value"},
        {{"--seed", "x", "-"}, "--seed takes"},     {{"--size", "540", "-"}, "--size takes"},
        {{"--size", "0x960", "-"}, "--size takes"}, {{"--date", "2030-02-30T00:00:00Z", "-"}, "--date takes"},
        {{"one", "two"}, "unknown option two"},     {{}, "no script"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { ParseOptions(Program::Driver, each.first); },
                    ThrowsMessage<FatalError>(HasSubstr(each.second)));
    }
    EXPECT_THROW(ParseOptions(Program::Window, {"script"}), FatalError);
}

TEST_F(System, BadSettingsOrResourcesStopTheStart) {
    options.settings = folder / "settings.json";
    EXPECT_THAT([&] { Engine engine(options); }, ThrowsMessage<FatalError>(HasSubstr("settings.json")));
    // Cut-off JSON, a list where an object belongs, a number where text belongs, and a number too
    // large for a double.
    for (const char* content : {"{", "[]", R"({"tableKey": 5})", R"({"a": 1e999})"}) {
        ReplaceFile(*options.settings, content);
        EXPECT_THAT([&] { Engine engine(options); }, ThrowsMessage<FatalError>(HasSubstr("settings.json")))
            << content;
    }
    // The settings file still holds the last bad content, yet the missing folder has to be the
    // mistake named.
    options.resources = folder / "nowhere";
    EXPECT_THAT([&] { Engine engine(options); }, ThrowsMessage<FatalError>(HasSubstr("nowhere")));
}

TEST_F(System, SettingsAreLaidOverTheDefaults) {
    options.settings = folder / "settings.json";
    ReplaceFile(*options.settings, R"({"playerId": "me"})");
    const Engine engine(options);
    EXPECT_EQ(Settings::Text("playerId"), "me");
    EXPECT_NE(Settings::Text("tableKey"), "");
}

TEST_F(System, PreferencesAndTheDeviceIdOutliveTheEngine) {
    std::string id;
    {
        const Engine engine(options);
        Preferences::SetInt("n", 7);
        id = Device::Id();
    }
    {
        const Engine engine(options);
        EXPECT_EQ(Preferences::GetInt("n"), 7);
        // Stored as a number, so asking for text gives the default and no conversion.
        EXPECT_EQ(Preferences::GetString("n"), "");
        EXPECT_EQ(Device::Id(), id);
    }
    // The closing brace is missing. Unlike damaged settings, this must not stop the start: values
    // fall back to their defaults and the log says why.
    ReplaceFile(folder / "preferences.json", R"({"n": 7)");
    const Engine engine(options);
    EXPECT_EQ(Preferences::GetInt("n"), 0);
    EXPECT_THAT(ReadFile(folder / "log.txt"), HasSubstr("damaged"));
}

TEST_F(System, OnlyWebPagesAreOpened) {
    Device::OpenPage("file:///etc/passwd");
    Device::OpenPage("");
    EXPECT_EQ(Device::Requested().page, "");
    EXPECT_EQ(log.Count("No page was opened"), 2);
    Device::OpenPage("https://example.org/terms");
    EXPECT_EQ(Device::Requested().page, "https://example.org/terms");
}

TEST_F(System, WholeRandomNumbersLeaveOutTheUpperEnd) {
    std::set<int> seen;
    // With four equally likely values, the chance that 200 draws miss one is about 4 * 0.75^200,
    // which is next to nothing.
    for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-2, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
}

TEST_F(System, TheVirtualCalendarFollowsTheFrames) {
    options.date = Calendar::Parse("2030-01-31T23:59:00Z");
    Engine engine(options);
    Driver(engine).Wait(60);
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(Calendar::Now()),
              Calendar::Parse("2030-02-01T00:00:00Z"));
}

TEST_F(System, AClipEndsOnTimeWithNoSpeakerAndGameTimeStopped) {
    Engine engine(options);
    Driver driver(engine);
    auto& source = CreateObject("sound").Add<AudioSource>();
    source.clip = Resources::Load<AudioClip>("sound/dead");
    ASSERT_TRUE(source.clip);
    source.Play();
    Time::SetScale(0);
    // This stops 0.05 seconds before the end and the next wait 0.05 past it, both while game time
    // stands still.
    driver.Wait(source.clip->Seconds() - 0.05);
    EXPECT_TRUE(source.IsPlaying());
    driver.Wait(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

// The future is taken by value so that the coroutine owns it across the wait; into stays a
// reference, so its int must outlive the routine.
Routine Store(std::future<int> answer, int& into) {
    into = co_await Await(std::move(answer));
}

TEST_F(System, AWorkersAnswerComesInTheNextVirtualFrameHoweverSlow) {
    Engine engine(options);
    Driver driver(engine);
    Worker worker;
    int answer = 0;
    auto slowJob = worker.Run([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return 5;
    });
    CreateObject("owner").Add<AudioSource>().StartRoutine(Store(std::move(slowJob), answer));
    EXPECT_EQ(answer, 0);
    // The job sleeps for 50 real milliseconds, so this frame has to wait for it; otherwise the
    // frame an answer lands in would depend on the machine's speed.
    driver.Frame();
    EXPECT_EQ(answer, 5);
}

} // namespace
} // namespace brimvale
