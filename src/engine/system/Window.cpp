/*
 * Opens an SDL window and drives the game from it until the window closes or the game quits. Each
 * turn of Run measures the screen, queues the pending input, advances the engine by the real time
 * elapsed, then draws and sleeps for what is left of the frame. Handles owns the SDL objects, and
 * its first member starts SDL before anything else uses it. The window registers with Device while
 * it exists, and the overridden calls act on the same handles.
 */
#include "engine/system/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/audio/Speaker.h"
#include "engine/base/Failure.h"
#include "engine/base/Log.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/system/Input.h"
#include "engine/system/Screen.h"

namespace brimvale {
namespace {

using Clock = std::chrono::steady_clock;

// The function that frees the object is part of the type, so a pointer can start out empty and be
// filled by reset.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

/// The display systems that the environment names, in the order to try them.
std::string NamedDisplays() {
    std::string drivers;
    if (SDL_getenv("DISPLAY")) drivers = "x11";
    // With both variables set the result is "x11,wayland", a list that SDL tries from the left.
    if (SDL_getenv("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

// Starts SDL's video when constructed and quits SDL when destroyed. A driver already chosen
// through SDL_VIDEODRIVER is left as it is.
struct Video {
    Video() {
        // Left to itself, SDL would try displays that nobody named, and fall back to one that shows nothing.
        if (!SDL_getenv("SDL_VIDEODRIVER")) {
            const std::string drivers = NamedDisplays();
            if (drivers.empty()) throw FatalError("there is no display to open a window on");
            SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
        }
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            const char* name = SDL_getenv("DISPLAY") ? SDL_getenv("DISPLAY") : SDL_getenv("WAYLAND_DISPLAY");
            // The message is built before SDL_Quit, while SDL's error text is still there. The
            // explicit SDL_Quit is needed because a constructor that throws never reaches its
            // destructor.
            const FatalError failure(
                fmt::format("cannot open the display {}: {}", name ? name : "", SDL_GetError()));
            SDL_Quit();
            throw failure;
        }
    }
    ~Video() { SDL_Quit(); }
};

/// The largest portrait window that leaves a margin of the desktop free.
Vec2 SizeThatFitsDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::kDesignSize;
    constexpr float kShare = 0.9f;
    // For a usable desktop of 1600 x 1000, the ratios are about 2.67 and 0.9375. The smaller one
    // wins and gives a window of 506 x 900.
    const Vec2 fit = kShare * Vec2(desktop.w, desktop.h) / Screen::kDesignSize;
    const Vec2 size = Screen::kDesignSize * std::min(fit.x, fit.y);
    return {std::floor(size.x), std::floor(size.y)};
}

/// A finger arrives as the mouse too.
void QueueInput(const SDL_Event& event, Vec2 density) {
    using Kind = Input::Event::Kind;
    // SDL counts window coordinates down from the top, the game counts pixels up from the bottom.
    // With a density of 2 and a screen 1920 pixels high, y = 100 becomes 1920 - 200 = 1720.
    const auto at = [&](int x, int y) {
        const Vec2 pixels = Vec2(x, y) * density;
        return Vec2(pixels.x, Screen::Size().y - pixels.y);
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: Input::Queue({Kind::Move, at(event.motion.x, event.motion.y)}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::Queue({event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                          at(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEWHEEL: Input::Queue({.kind = Kind::Wheel, .wheel = event.wheel.preciseY}); break;
        case SDL_WINDOWEVENT:
            // Whatever held the pointer let go elsewhere, so the character must not run on. A release
            // while nothing is held does nothing.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                Input::Queue({Kind::Release, at(x, y)});
            }
            break;
        case SDL_KEYDOWN:
            // Holding the key down gives one Back, not a stream of them.
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                Input::Queue({Kind::Back});
            break;
        default: break;
    }
}

} // namespace

// Members are destroyed in reverse order, so the renderer goes before its window and SDL quits
// last. Keep video first.
struct Window::Handles {
    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Owned<SDL_Haptic, SDL_HapticClose> rumble;
};

Window::Window(const Options& options, const std::string& title) : _sdl(std::make_unique<Handles>()) {
    // The desktop is measured even when a size is given, since value_or evaluates its argument.
    // SDL is already running here, because _sdl was built in the initializer list.
    const Vec2 size = options.size.value_or(SizeThatFitsDesktop());
    _sdl->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(size.x), static_cast<int>(size.y),
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Without a window the renderer stays null too, so the single check below covers both
    // failures.
    if (_sdl->window)
        _sdl->renderer.reset(SDL_CreateRenderer(_sdl->window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!_sdl->renderer) throw FatalError(fmt::format("cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(_sdl->window.get(), 180, 320);
    MeasureScreen();

    // Rumble is optional: if any step fails the handle stays null and Vibrate does nothing.
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
        _sdl->rumble.reset(SDL_HapticOpen(0));
        if (_sdl->rumble && SDL_HapticRumbleInit(_sdl->rumble.get()) != 0) _sdl->rumble.reset();
    }
    // Registered last, so a constructor that throws leaves no dangling pointer in Device.
    Device::SetDesktop(this);
}

// Unregisters while the handles still exist; _sdl is freed only after this body.
Window::~Window() {
    Device::SetDesktop(nullptr);
}

void Window::Run(Engine& engine) {
    Renderer renderer(*_sdl->renderer);
    Speaker speaker;
    DrawList list;

    for (auto lastFrame = Clock::now(); !Device::Requested().quit;) {
        // Measured before the events are read, because QueueInput needs both the density and the
        // current Screen::Size to flip y.
        const Vec2 density = MeasureScreen();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return;
            // SDL sends this when the device was reset and its textures must be created again.
            if (event.type == SDL_RENDER_DEVICE_RESET) renderer.Forget();
            QueueInput(event, density);
        }

        const auto now = Clock::now();
        // The exchange stores this frame's start for the next one and yields the previous start,
        // so time spent drawing and sleeping is counted in the next step.
        engine.Frame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        speaker.Update();

        // A minimized window skips only the drawing; the engine and the sound go on.
        if (!(SDL_GetWindowFlags(_sdl->window.get()) & SDL_WINDOW_MINIMIZED)) {
            engine.Draw(list);
            renderer.Draw(list);
            SDL_RenderPresent(_sdl->renderer.get());
        }
        // The wait counts from the frame's start: at 60 frames a second, a frame that took 10 ms
        // sleeps about 6.7 ms more, and one that is late does not sleep. A target of 0 or less is
        // treated as 1, which avoids dividing by zero.
        std::this_thread::sleep_until(
            now + std::chrono::duration<double>(1.0 / std::max(1, Time::TargetFrameRate())));
    }
}

// A 540 x 960 window with a 1080 x 1920 output gives a density of 2. The lower limit of 1 keeps
// the divisor from being zero.
Vec2 Window::MeasureScreen() {
    int width = 1, height = 1, pixelWidth = 1, pixelHeight = 1;
    SDL_GetWindowSize(_sdl->window.get(), &width, &height);
    SDL_GetRendererOutputSize(_sdl->renderer.get(), &pixelWidth, &pixelHeight);
    Screen::SetSize({std::max(1, pixelWidth), std::max(1, pixelHeight)});
    return Screen::Size() / Vec2(std::max(1, width), std::max(1, height));
}

void Window::Vibrate() {
    constexpr float kStrength = 0.7f;
    constexpr Uint32 kMilliseconds = 250;
    if (_sdl->rumble) SDL_HapticRumblePlay(_sdl->rumble.get(), kStrength, kMilliseconds);
}

void Window::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Error("The clipboard was not set: {}", SDL_GetError());
}

void Window::OpenPage(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Error("No page was opened: {}", SDL_GetError());
}

} // namespace brimvale
