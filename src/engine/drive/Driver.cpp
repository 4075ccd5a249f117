/*
 * Plays the game by queueing input events and running frames of fixed length, so game time depends
 * on the number of frames and not on the real clock. Waiting steps all go through RunUntil, and
 * input steps queue one event and run one frame to deliver it. Finding, checking and listing
 * objects all walk the same set of visible ones. Callers give points from the top left with y
 * down, while _pointer and the interface use y up.
 */
#include "engine/drive/Driver.h"

#include <fmt/core.h>

#include <cmath>
#include <thread>

#include "engine/Engine.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Device.h"
#include "engine/system/Input.h"
#include "engine/system/Screen.h"
#include "engine/system/Worker.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "engine/ui/Touchable.h"
#include "engine/ui/Visible.h"

namespace brimvale {
namespace {

using Kind = Input::Event::Kind;

/// Between picture and screen coordinates, either way.
Vec2 Flipped(Vec2 point) {
    // Its own inverse: on a screen 800 high, y 100 becomes 700, and 700 becomes 100 again.
    return {point.x, Screen::Size().y - point.y};
}

bool HasPath(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.Name() == path;
    if (object.Name() != path.substr(slash + 1)) return false;
    for (const SceneObject* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        // Levels may be skipped: "Shop/Close" matches a Close at any depth below a Shop. Every
        // ancestor is tried, since a nearer one with the right name may lack the rest of the path.
        if (HasPath(*ancestor, path.substr(0, slash))) return true;
    }
    return false;
}

void ForEachShown(const std::function<void(const Visible&)>& visit) {
    ForEachVisible([&](const Visible& visible) {
        const Rect shown = visible.ShownRect();
        // An object that is only a point counts too.
        if (!shown.IsEmpty() || visible.clip.Contains(visible.placement.ScreenRect().Center()))
            visit(visible);
    });
}

std::string TextOf(const SceneObject& object) {
    // Markup is stripped, so that scripts compare with the text as the player reads it.
    if (const auto* rich = object.Get<Text>()) return StripMarkup(rich->text);
    const auto* plain = object.Get<TextGraphic>();
    return plain ? plain->text : "";
}

/// Whether a press that lands on `hit` counts as a press on the object.
bool Reaches(const Touchable* hit, const SceneObject& object) {
    // The hit may be a part inside the object, or the Touchable found by going up from it, so a
    // label can be tapped through the button around it.
    return hit && (hit->Object().IsWithin(object) || hit == object.GetInParents<Touchable>());
}

} // namespace

Driver::Driver(Engine& engine) : _engine(engine) {
    // Set before the first frame, so that this frame already runs on the virtual calendar.
    Calendar::SetVirtual(Calendar::Now());
    // The first scene is loaded by the first frame.
    Frame();
}

void Driver::Frame() {
    if (Device::Requested().quit) return;
    Worker::SettleAll();
    // The step is the same however long the frame takes to compute, which makes a run independent
    // of the machine's speed.
    _engine.Frame(1.0 / kFramesPerSecond);
}

void Driver::Wait(double seconds) {
    RunUntil([] { return false; }, seconds);
}

void Driver::Sleep(double seconds) {
    auto due = std::chrono::steady_clock::now();
    // RunUntil asks this before each frame, and the answer false keeps it going for the whole
    // time. The due time grows by a fixed step rather than from the current time, so after a slow
    // frame the next ones catch up.
    const auto keepPace = [&due] {
        std::this_thread::sleep_until(due);
        due += std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
        return false;
    };
    RunUntil(keepPace, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the count, so one that already holds costs no frame, and one
    // met by the last frame still counts. Half a second is 60 frames and up to 61 tests.
    for (auto frames = std::llround(seconds * kFramesPerSecond); !condition(); --frames) {
        if (frames <= 0 || Device::Requested().quit) return false;
        Frame();
    }
    return true;
}

void Driver::Until(std::string_view name) {
    if (!RunUntil([&] { return Find(name) != nullptr; })) {
        throw StepFailure(fmt::format("{} did not appear within {} s", name, kLongestWait));
    }
}

void Driver::Tap(std::string_view name) {
    const SceneObject* object = Find(name);
    if (!object) throw StepFailure(fmt::format("no visible object is named {}", name));
    Tap(*object);
}

void Driver::Tap(const SceneObject& object) {
    // Looks the object up afresh on each call, as it may move between frames. Empty if it is not
    // shown.
    const auto centerOf = [](const SceneObject* wanted) {
        std::optional<Vec2> center;
        ForEachShown([&](const Visible& visible) {
            if (&visible.object == wanted) center = visible.ShownRect().Center();
        });
        return center;
    };

    const std::optional<Vec2> at = centerOf(&object);
    if (!at) throw StepFailure(object.Name() + " is not visible");
    // Checked before any input is sent, so that a tap that would land on something else fails with
    // the name of what is in the way.
    if (const Touchable* hit = PointerRouter::HitTest(*at); !Reaches(hit, object)) {
        throw StepFailure(object.Name() +
                          (hit ? " is covered by " + hit->Object().Name() : " takes no presses"));
    }
    if (PointerRouter::AllEnabled().empty()) throw StepFailure("the interface takes no presses now");

    // The press runs a frame, which may destroy the object. Get then gives null, which matches
    // nothing visible, and the release falls back to the point of the press.
    const Ref<const SceneObject> target = object;
    // Ends a press left over from an earlier step, at its own position, before a new one begins.
    if (Input::IsPointerDown()) Release();
    // Flipped here because Press takes a point from the top left and flips it back.
    Press(Flipped(*at));
    // Follows a button that is still easing into place.
    _pointer = centerOf(target.Get()).value_or(*at);
    Release();
}

void Driver::Press(Vec2 at) {
    _pointer = Flipped(at);
    Input::Queue({Kind::Press, _pointer});
    Frame();
}

void Driver::Move(Vec2 to) {
    _pointer = Flipped(to);
    Input::Queue({Kind::Move, _pointer});
    Frame();
}

void Driver::Release() {
    // Happens wherever the last press or move left the pointer.
    Input::Queue({Kind::Release, _pointer});
    Frame();
}

void Driver::Back() {
    Input::Queue({Kind::Back});
    Frame();
}

SceneObject* Driver::Find(std::string_view name) const {
    SceneObject* topmost = nullptr;
    ForEachShown([&](const Visible& visible) {
        // The last match wins, which relies on ForEachVisible visiting the topmost objects last.
        if (HasPath(visible.object, name)) topmost = &visible.object;
    });
    return topmost;
}

bool Driver::Shows(std::string_view text) const {
    bool found = false;
    // The text must lie within a single object; texts of neighbours are not joined.
    ForEachShown(
        [&](const Visible& visible) { found |= TextOf(visible.object).find(text) != std::string::npos; });
    return found;
}

void Driver::Expect(std::string_view text) const {
    if (!Shows(text)) throw StepFailure(fmt::format("no visible text contains \"{}\"", text));
}

std::string Driver::Tree() const {
    std::string tree;
    ForEachShown([&](const Visible& visible) {
        // The object's whole rectangle, even where part of it is clipped away.
        const Rect rect = visible.placement.ScreenRect();
        const Vec2 topLeft = Flipped({rect.min.x, rect.max.y});
        // Pads an empty string to indent by two spaces a level, so depth 2 gives four.
        tree += fmt::format("{:{}}{} [{},{} {}x{}]", "", 2 * visible.depth, visible.object.Name(),
                            std::lround(topLeft.x), std::lround(topLeft.y), std::lround(rect.Size().x),
                            std::lround(rect.Size().y));
        if (const std::string text = TextOf(visible.object); !text.empty()) tree += " \"" + text + '"';
        tree += '\n';
    });
    return tree;
}

void Driver::Shot(const std::filesystem::path& png) const {
    // No frame is run, so the picture shows the state that the previous step left.
    DrawList list;
    _engine.Draw(list);
    SavePicture(list, Screen::Size(), png);
}

} // namespace brimvale
