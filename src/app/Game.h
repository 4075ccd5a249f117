#pragma once

#include <memory>

#include "engine/Engine.h"

namespace brimvale {

class LocalServices;

/// The whole game, ready for a window or the driver to run; its first frame loads the first scene. Much of
/// its state is static, so a process has only one.
class Game {
public:
    /// Whatever keeps it from starting is a FatalError, here or in the first frame.
    explicit Game(const Options& options);
    ~Game();

    brimvale::Engine& Engine() { return _engine; }

private:
    // Made after the engine, whose settings they follow, but outliving the scene objects that use them.
    std::unique_ptr<LocalServices> _services;
    brimvale::Engine _engine;
};

} // namespace brimvale
