#pragma once

namespace brimvale {

enum class Ease {
    Linear,
    /// Starts slowly.
    In,
    /// Ends slowly.
    Out,
    InOut,
    /// Goes a little too far and settles back.
    Overshoot,
    /// Holds the old value until the end.
    Step,
};

/// How far a change has come when `progress`, from 0 to 1, of its time has passed.
constexpr float Eased(Ease ease, float progress) {
    constexpr float kOvershoot = 1.7f;
    const float left = 1 - progress;
    switch (ease) {
        case Ease::Linear: return progress;
        case Ease::In: return progress * progress;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return progress * progress * (3 - 2 * progress);
        case Ease::Overshoot: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        case Ease::Step: return progress < 1 ? 0 : 1;
    }
    return progress;
}

} // namespace brimvale
