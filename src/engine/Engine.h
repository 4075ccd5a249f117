#pragma once

#include <memory>

#include "engine/system/Options.h"

namespace brimvale {

class DrawList;
class World;

/// Opens the files that a game needs, owns the world and runs its frames. A window or the driver supplies the
/// time and the input, and decides when to draw.
class Engine {
public:
    /// Whatever keeps it from starting is a FatalError.
    explicit Engine(const Options& options);

    /// Destroys every object, then writes the preferences.
    ~Engine();

    void Frame(double realSeconds);
    void Draw(DrawList& list) const;

private:
    std::unique_ptr<World> _world;
};

} // namespace brimvale
