#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"

namespace brimvale {
class Unit;
}

namespace brimvale::test {

/// Watches a run from outside, with access to the rules, to tell whether the enemy that killed appeared on
/// top of the player without a warning marker before it. Watch once before every frame.
class Witness {
public:
    /// Nearer than this, in world units, an enemy that appears unannounced gives no time to react.
    static constexpr float kOnTopOfPlayer = 5;

    void Watch();

    /// The enemy nearest to the player appeared unannounced on top of it.
    bool Ambushed() const;

private:
    std::unordered_map<const Unit*, bool> _unannounced;
    std::vector<Vec3> _markers;
};

} // namespace brimvale::test
