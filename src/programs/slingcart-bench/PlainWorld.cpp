/*
 * Captures a body's type, pose, velocities, damping and gravity scale in a definition from which
 * another world can create it. Fixtures and mass are not part of a b2BodyDef, so the caller copies
 * those.
 */
#include "programs/slingcart-bench/PlainWorld.h"

#include <box2d/box2d.h>

b2BodyDef DefinitionOf(const b2Body& body) {
    b2BodyDef definition;
    definition.type = body.GetType();
    definition.position = body.GetPosition();
    definition.angle = body.GetAngle();
    definition.linearVelocity = body.GetLinearVelocity();
    definition.angularVelocity = body.GetAngularVelocity();
    definition.linearDamping = body.GetLinearDamping();
    definition.angularDamping = body.GetAngularDamping();
    definition.gravityScale = body.GetGravityScale();
    definition.bullet = body.IsBullet();
    return definition;
}
