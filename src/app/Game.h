#pragma once

#include "engine/Engine.h"

namespace brimvale {

/// The whole game, ready for a window or the driver to run; its first frame loads the first scene. Much of
/// its state is static, so a process has only one.
class Game {
public:
    /// Whatever keeps it from starting is a FatalError, here or in the first frame.
    explicit Game(const Options& options);

    brimvale::Engine& Engine() { return _engine; }

private:
    brimvale::Engine _engine;
};

} // namespace brimvale
