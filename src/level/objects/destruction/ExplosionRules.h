#pragma once

#include "engine/base/Vector.h"
#include "engine/physics/Physics.h"

class Curve;
class LevelObject;

// What a blast does to one object. The distance and the direction lead from its centre to the nearest point of the
// object's collider; the curves are read from 0 at the centre to 1 at the radius.

namespace GameUtils {

// Also frees a hinged target, takes a sticky one's stickiness, and clears smoke. True when damage was handed over.
bool ExplosionDamage(LevelObject* damageGiver, Vector2 direction, LevelObject* target, float damageMultiplier,
                     float distance, float damage, float damageRadius, const Curve& damageCurve);
void ExplosionForce(Vector2 point, Vector2 direction, LevelObject* target, float distance, float force,
                    float forceRadius, const Curve& forceCurve);
// Whether ground hides both the upper right and the lower left corner of its bounds from the position. The rays go
// into the caller's buffer, so that a blast or a dash asks without allocating.
bool IsBehindStaticGround(const LevelObject* target, Vector2 position, Physics::HitList& raycastResults);

} // namespace GameUtils
