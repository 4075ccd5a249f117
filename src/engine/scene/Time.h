#pragma once

#include <cstdint>

namespace brimvale {

/// The clocks of the frame, in seconds. Game time is scaled and can stand still; real time cannot.
class Time {
public:
    /// A longer frame counts as this much game time, so that a stall does not teleport anything.
    static constexpr double kLongestFrame = 0.1;

    static float Delta() { return _delta; }
    static float RealDelta() { return _realDelta; }
    static double Now() { return _now; }
    static double RealNow() { return _realNow; }
    static std::uint64_t FrameCount() { return _frameCount; }

    /// A new scale takes effect with the next frame.
    static float Scale() { return _scale; }
    static void SetScale(float scale) { _scale = scale; }

    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    /// Begins a frame.
    static void Advance(double realSeconds);

private:
    inline static float _delta = 0;
    inline static float _realDelta = 0;
    inline static double _now = 0;
    inline static double _realNow = 0;
    inline static std::uint64_t _frameCount = 0;
    inline static float _scale = 1;
    inline static int _targetFrameRate = 60;
};

/// Which clock something runs on.
enum class TimeBase { Game, Real };

inline double NowOn(TimeBase base) {
    return base == TimeBase::Game ? Time::Now() : Time::RealNow();
}

} // namespace brimvale
