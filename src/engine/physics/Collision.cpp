/*
 * Sums the normal impulses of a touch; no points give 0.
 */
#include "engine/physics/Collision.h"

float Collision::TotalImpulse() const {
    float total = 0;
    for (const ContactPoint& point : points) {
        total += point.normalImpulse;
    }
    return total;
}
