#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace brimvale::test {

/// What a player can make out on the screen in one frame, with places on the ground as (x, z) in world units.
/// It is read from the objects that are drawn, and only from those that lie on the screen.
struct Sight {
    enum class Pickup { Gold, Gem, Item };

    /// Each enemy pattern has its own look, which a player soon learns to read.
    enum class Shape { Burr, Bat, Hopper, Thorn, Beacon };

    struct Enemy {
        /// Tells one drawn object from another between frames; never followed.
        const void* id;
        Vec2 at;
        Shape shape = Shape::Burr;
    };

    struct Line {
        const void* id;
        Vec2 centre;
        /// A unit vector along it.
        Vec2 along;
        /// Drawn as a blazing beam rather than dashes.
        bool armed;
    };

    struct Thing {
        Vec2 at;
        Pickup kind = Pickup::Gold;
    };

    /// Seconds on the game's clock.
    double time = 0;
    /// The player's body is drawn.
    bool playerShown = false;
    Vec2 player{0};
    /// The stamina bar's fill, 0 to 1, and whether it is red for being out of breath.
    float stamina = 1;
    bool outOfBreath = false;

    std::vector<Enemy> enemies;
    std::vector<Line> lines;
    std::vector<Thing> markers;
    std::vector<Thing> pickups;
};

/// Looks at the current scene.
Sight Look(double time);

} // namespace brimvale::test
