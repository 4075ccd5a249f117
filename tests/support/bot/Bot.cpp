#include "support/bot/Bot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/drive/Driver.h"
#include "engine/scene/Time.h"
#include "engine/system/Screen.h"

namespace brimvale::test {
namespace {

// Where the finger rests, in design units from the top left: open ground below the player, clear of controls.
constexpr Vec2 kAnchor{300, 700};
// Pixels of drag; the stick reaches full strength at 64.
constexpr float kDrag = 100;
// The bot thinks this often, in frames: 40 times a second.
constexpr int kThinkEvery = 3;

// Seconds ahead that a choice is judged over, in steps.
constexpr int kSteps = 10;
constexpr float kStep = 0.1f;

// A body kills at about 1.7 units; lines at half a unit.
constexpr float kBodyReach = 1.9f;
constexpr float kBodyMargin = 2.6f;
// A hopper's dash, in units a second and units.
constexpr float kHopperSpeed = 14;
constexpr float kHopperReach = 7;
constexpr float kLineMargin = 1.7f;
constexpr float kMarkerMargin = 4;
// Seconds from a line's appearance until it kills.
constexpr double kLineArms = 3.5;

float Distance(Vec2 a, Vec2 b) {
    return glm::length(a - b);
}

float DistanceToLine(Vec2 point, const Sight::Line& line) {
    const Vec2 offset = point - line.centre;
    return std::abs(offset.x * line.along.y - offset.y * line.along.x);
}

// Danger near the present counts more than danger that the bot will have time to see again.
float Weight(int step) {
    return 1.0f / (1.0f + 0.4f * static_cast<float>(step));
}

float Value(Sight::Pickup kind) {
    switch (kind) {
        case Sight::Pickup::Gold: return 1;
        case Sight::Pickup::Gem: return 3;
        case Sight::Pickup::Item: return 4;
    }
    return 0;
}

/// An enemy body as last seen, and how fast it was going.
struct Body {
    Vec2 at;
    Vec2 velocity;
    Sight::Shape shape;
    /// The nearest that it may come to a place, given what its shape tells of what it may do next.
    /// Chasers aim at where the player is now, and keep that aim while they dash.
    float Apart(Vec2 place, Vec2 self, float seconds) const {
        const float speed = glm::length(velocity);
        const Vec2 toward = Distance(self, at) > 1e-3f ? glm::normalize(self - at) : Vec2(0);
        const float onCourse = Distance(place, at + velocity * seconds);
        switch (shape) {
            case Sight::Shape::Hopper: {
                // At rest it may dash at the player at any moment; dashing, it may stop at any moment.
                const float dash =
                    Distance(place, at + toward * std::min(kHopperSpeed * seconds, kHopperReach));
                const float stop = Distance(place, at);
                if (speed < 1) return std::min(dash, stop);
                return std::min({Distance(place, at + velocity * std::min(seconds, 0.5f)), stop, dash});
            }
            case Sight::Shape::Bat:
                // It turns toward the player now and then.
                return std::min(onCourse, Distance(place, at + toward * speed * seconds));
            case Sight::Shape::Thorn:
                // It follows the player for a moment after it lands, then stays.
                return Distance(place, at + toward * std::min(speed * seconds, speed));
            default: return onCourse;
        }
    }
};

} // namespace

Bot::Bot(Driver& driver, Skill skill) : _driver(driver), _skill(skill) {}

const Sight* Bot::SeenAt(double time) const {
    const Sight* found = nullptr;
    for (const Sight& sight : _seen) {
        if (sight.time > time + 1e-9) break;
        found = &sight;
    }
    return found;
}

// Where the player is by now: where it was seen, plus the steps the bot has asked for since. Out of breath,
// it stands where it is whatever the finger does.
Vec2 Bot::PlaceNow(const Sight& seen) const {
    Vec2 place = seen.player;
    if (seen.outOfBreath) return place;
    const double now = Time::Now();
    for (std::size_t i = 0; i < _commands.size(); ++i) {
        const double from = std::max(_commands[i].time, seen.time);
        const double until = i + 1 < _commands.size() ? _commands[i + 1].time : now;
        if (until > from) place += _commands[i].direction * _skill.speed * static_cast<float>(until - from);
    }
    const float reach = _skill.arenaRadius - 0.5f;
    if (glm::length(place) > reach) place = glm::normalize(place) * reach;
    return place;
}

Vec2 Bot::Choose(const Sight& seen, const Sight* before, Vec2 self) {
    const auto lag = static_cast<float>(Time::Now() - seen.time);

    std::vector<Body> enemies;
    for (const Sight::Enemy& enemy : seen.enemies) {
        if (enemy.shape == Sight::Shape::Beacon) continue; // only its line kills
        Vec2 velocity{0};
        if (before) {
            const auto dt = static_cast<float>(seen.time - before->time);
            for (const Sight::Enemy& earlier : before->enemies) {
                if (earlier.id == enemy.id && dt > 0) velocity = (enemy.at - earlier.at) / dt;
            }
        }
        if (glm::length(velocity) > 25) velocity = {0, 0}; // a new object in an old one's place
        enemies.push_back({enemy.at, velocity, enemy.shape});
    }

    std::unordered_map<const void*, double> stillSeen;
    for (const Sight::Line& line : seen.lines) {
        const auto known = _lineSince.find(line.id);
        stillSeen[line.id] = known == _lineSince.end() ? seen.time : known->second;
    }
    _lineSince = std::move(stillSeen);

    const auto danger = [&](Vec2 place, int step) {
        const float ahead = kStep * static_cast<float>(step);
        float cost = 0;
        for (const Body& enemy : enemies) {
            const float apart = enemy.Apart(place, self, lag + ahead);
            const float gap = kBodyMargin + 0.1f * ahead * glm::length(enemy.velocity) - apart;
            if (gap > 0) cost += 10 * gap * gap;
            if (apart < kBodyReach) cost += 60;
        }
        for (const Sight::Thing& marker : seen.markers) {
            const float gap = kMarkerMargin - Distance(place, marker.at);
            if (gap > 0) cost += 3 * gap * gap;
        }
        for (const Sight::Line& line : seen.lines) {
            const double age = seen.time - _lineSince[line.id] + lag + ahead;
            const float urgency =
                line.armed ? 1 : static_cast<float>(std::clamp((age - 1.0) / (kLineArms - 1.0), 0.05, 1.0));
            const float gap = kLineMargin - DistanceToLine(place, line);
            if (gap > 0) cost += 12 * urgency * gap * gap;
        }
        const float fromCentre = glm::length(place);
        if (fromCentre > 22) cost += 0.02f * (fromCentre - 22) * (fromCentre - 22);
        if (fromCentre > _skill.arenaRadius - 3) cost += 4 * (fromCentre - _skill.arenaRadius + 3);
        return cost * Weight(step);
    };

    const auto lure = [&](Vec2 place) {
        float sum = 0;
        for (const Sight::Thing& pickup : seen.pickups) {
            const float gap = std::max(Distance(place, pickup.at) - _skill.magnetRange, 0.0f);
            sum += Value(pickup.kind) * std::exp(-gap / 5);
        }
        return sum;
    };

    std::array<Vec2, 17> choices{};
    for (int i = 0; i < 16; ++i) {
        const float angle = static_cast<float>(i) * kPi / 8;
        choices[i + 1] = {std::cos(angle), std::sin(angle)};
    }

    const float breath = seen.outOfBreath ? 0 : seen.stamina;
    const float greed = breath > 0.75f ? 0.25f : 0;
    const float here = lure(self);
    Vec2 best{0};
    float bestCost = INFINITY;
    float keptCost = INFINITY;
    for (const Vec2 direction : choices) {
        const bool moving = direction != Vec2(0);
        float cost = 0;
        Vec2 place = self;
        for (int step = 1; step <= kSteps; ++step) {
            const Vec2 next = place + direction * _skill.speed * kStep;
            if (glm::length(next) < _skill.arenaRadius - 0.5f) place = next;
            cost += danger(place, step);
        }
        if (moving) {
            // It keeps a reserve of breath for the moment it must run, and rests whenever it can.
            const float spent = std::max(0.7f - breath, 0.0f);
            cost += 0.15f + 10 * spent * spent;
            if (breath < 0.1f) cost += 40; // running dry freezes the player for two seconds
        }
        cost -= greed * (lure(place) - here);
        if (cost < bestCost) {
            bestCost = cost;
            best = direction;
        }
        if (direction == _direction) keptCost = cost;
    }
    // Keeps its course unless another is clearly better, as a hand does.
    return keptCost <= bestCost + 0.15f ? _direction : best;
}

void Bot::Steer(Vec2 direction) {
    const float scale = Screen::Scale();
    const Vec2 anchor = kAnchor * scale;
    if (!_pressed) {
        _driver.Press(anchor);
        _pressed = true;
        _direction = {0, 0};
        return;
    }
    if (direction == _direction) {
        _driver.Frame();
        return;
    }
    _direction = direction;
    // The screen's y grows downward from the top, the ground's z away from the camera.
    _driver.Move(anchor + Vec2(direction.x, -direction.y) * kDrag * scale);
}

void Bot::Frame() {
    const double now = Time::Now();
    _seen.push_back(Look(now));
    while (_seen.size() > 2 && _seen[1].time < now - _skill.reaction - 0.5) _seen.pop_front();
    while (_commands.size() > 1 && _commands[1].time < now - _skill.reaction - 0.5) _commands.pop_front();

    Vec2 direction = _direction;
    const Sight* seen = SeenAt(now - _skill.reaction);
    if (++_frames % kThinkEvery == 0 && seen && seen->playerShown) {
        direction = Choose(*seen, SeenAt(seen->time - 0.05), PlaceNow(*seen));
    }
    const bool wasPressed = _pressed;
    Steer(direction);
    if (!wasPressed || _commands.empty() || _commands.back().direction != _direction)
        _commands.push_back({now, _direction});
}

} // namespace brimvale::test
