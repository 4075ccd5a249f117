/*
 * Starts the game's services, drives one frame at a time and shuts down. The constructor opens
 * resources and settings first and makes the world last, when the seed, screen size and date are
 * in place. Frame moves time on, handles input and posted work, steps the world and arranges the
 * layouts. Draw is separate, so a frame can run without being drawn.
 */
#include "engine/Engine.h"

#include <random>

#include "engine/base/Failure.h"
#include "engine/base/Log.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/DrawWorld.h"
#include "engine/graphics/Font.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/system/Device.h"
#include "engine/system/Input.h"
#include "engine/system/MainThread.h"
#include "engine/system/Preferences.h"
#include "engine/system/Random.h"
#include "engine/system/Resources.h"
#include "engine/system/Screen.h"
#include "engine/system/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerRouter.h"

namespace brimvale {
namespace {

void OpenDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw FatalError(
            fmt::format("cannot create the data folder {}: {}", folder.string(), error.message()));

    Device::SetDataFolder(folder);
    const std::string log = folder / "log.txt";
    // A log that cannot be written does not stop the game, unlike a data folder that cannot be
    // created.
    if (!Log::Open(log)) Log::Error("Playing without a log: cannot write {}", log);
    Preferences::Open(folder / "preferences.json");
}

std::filesystem::path ResourcesBesideProgram() {
    std::error_code unknown;
    // If the link cannot be read, its path is empty and the result is the relative folder
    // "resources".
    return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path() / "resources";
}

} // namespace

Engine::Engine(const Options& options) {
    const std::filesystem::path resources = options.resources ? *options.resources : ResourcesBesideProgram();
    Resources::Open(resources);
    Settings::Load(resources / "settings.json");
    if (options.settings) Settings::Load(*options.settings);
    CheckFonts();
    OpenDataFolder(options.dataDir ? *options.dataDir : Device::DefaultDataFolder());

    Random::Seed(options.seed ? *options.seed : std::random_device()());
    if (options.size) Screen::SetSize(*options.size);
    if (options.date) Calendar::SetVirtual(*options.date);
    _world = std::make_unique<World>();
}

Engine::~Engine() {
    // The world goes first, so that whatever its objects post or store while being destroyed is
    // still dropped or saved below.
    _world.reset();
    MainThread::DropPosted();
    Preferences::Save();
}

void Engine::Frame(double realSeconds) {
    Time::Advance(realSeconds);
    Input::BeginFrame();
    PointerRouter::Dispatch();
    MainThread::RunPosted();
    _world->Step();
    // Comes after the step, so that the layouts reflect what the step changed.
    LayoutGroup::ArrangeAll();
}

void Engine::Draw(DrawList& list) const {
    list.Clear();
    DrawWorld(list);
    DrawCanvases(list);
}

} // namespace brimvale
