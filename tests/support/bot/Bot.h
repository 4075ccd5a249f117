#pragma once

#include <deque>
#include <unordered_map>

#include "support/bot/Sight.h"

namespace brimvale {
class Driver;
}

namespace brimvale::test {

/// A player for measuring balance. It knows only what the screen shows, reacts a fifth of a second late, and
/// steers as a player does: one finger held down on open ground and dragged the way it wants to go. It dodges
/// bodies, lines and warning markers, rests when its stamina runs low, and goes for pickups when it is safe.
class Bot {
public:
    struct Skill {
        /// Seconds between seeing something and acting on it.
        double reaction = 0.2;
        /// The skin's running speed and magnet range, in world units, as its card shows them.
        float speed = 12;
        float magnetRange = 5;
        /// The arena's radius, which its rim shows.
        float arenaRadius = 35;
    };

    Bot(Driver& driver, Skill skill);

    /// Runs one frame of the game, having looked and perhaps moved the finger.
    void Frame();

private:
    struct Command {
        double time;
        Vec2 direction;
    };

    const Sight* SeenAt(double time) const;
    Vec2 PlaceNow(const Sight& seen) const;
    Vec2 Choose(const Sight& seen, const Sight* before, Vec2 self);
    void Steer(Vec2 direction);

    Driver& _driver;
    Skill _skill;
    std::deque<Sight> _seen;
    std::deque<Command> _commands;
    /// When each line was first seen, for how soon it will kill.
    std::unordered_map<const void*, double> _lineSince;
    Vec2 _direction{0};
    bool _pressed = false;
    int _frames = 0;
};

} // namespace brimvale::test
