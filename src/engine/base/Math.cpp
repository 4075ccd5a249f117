#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

namespace brimvale {

Quat FromEuler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), Vec3(0, 1, 0)) *
           glm::angleAxis(Radians(degrees.x), Vec3(1, 0, 0)) *
           glm::angleAxis(Radians(degrees.z), Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight up or down, y and z turn about one axis; y then takes all of the turn.
    const bool locked = std::abs(sinX) > 0.99999f;
    const float y = locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float z = locked ? 0 : std::atan2(m[0][1], m[1][1]);
    const auto wrapped = [](float radians) { return std::fmod(radians * (180 / kPi) + 360, 360.0f); };
    return {wrapped(std::asin(sinX)), wrapped(y), wrapped(z)};
}

Rect Rect::Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

} // namespace brimvale
