#pragma once

#include "gameplay/patterns/BulletCharacter.h"

namespace brimvale {

/// Lays a line through its owner at a random angle. The line kills once it is armed; the owner's body never
/// does.
class BulletLineAttack final : public BulletCharacter {
public:
    /// The line kills at points this far apart, each of which reaches this far.
    static constexpr float PointRange = 0.5f;

    /// Seconds until the line is armed.
    static constexpr float AttackDelay = 3.5f;

    void StartBullet() override;
    void UpdateBullet() override;

    /// The line's ends on the ground, as offsets from the owner. Facing does not turn them.
    Vec3 StartVector() const { return _startVector; }
    Vec3 FinishedVector() const { return _finishedVector; }

    /// In degrees.
    float Angle() const { return _angle; }
    float ProgressTime() const { return _progressTime; }
    bool IsArmed() const { return _progressTime >= AttackDelay; }

    /// The object named "Line" in the owner's tree, if there is one.
    SceneObject* Line() const { return _line.Get(); }

private:
    /// How many of the line's points reach a place, given as an offset from the owner.
    int PointsReaching(Vec3 offset) const;
    void Strike();

    Ref<SceneObject> _line;
    float _angle = 0;
    Vec3 _startVector{0};
    Vec3 _finishedVector{0};
    float _progressTime = 0;
};

} // namespace brimvale
