/*
 * Stores the aim as a unit direction from the owner to a scattered point, so the owner must be set
 * first.
 */
#include "gameplay/patterns/BulletStraight.h"

#include "engine/scene/SceneObject.h"

namespace brimvale {

void BulletStraight::SetTarget(Vec3 position) {
    ContactBullet::SetTarget(Normalized(Scattered(position) - Transform().Position()));
}

} // namespace brimvale
