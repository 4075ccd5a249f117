#pragma once

#include <memory>
#include <string>

#include "engine/system/Device.h"
#include "engine/system/Options.h"

namespace brimvale {

class Engine;

/// The game on a display: a resizable portrait window with its input, sound and real clock.
class Window : private Desktop {
public:
    /// Having no display is a FatalError.
    Window(const Options& options, const std::string& title);
    ~Window() override;

    /// Returns when the window is closed or the game quits.
    void Run(Engine& engine);

private:
    void Vibrate() override;
    void SetClipboard(const std::string& text) override;
    void OpenPage(const std::string& address) override;

    /// Takes the window's size, and gives the pixels per window coordinate, which is above 1 at high DPI.
    Vec2 MeasureScreen();

    struct Handles;
    std::unique_ptr<Handles> _sdl;
};

} // namespace brimvale
