/*
 * Reads jelly's bounce from a curve over the seconds since the last static contact, and tells when
 * a body has come to rest.
 */
#include "level/objects/materials/JellyBounce.h"

#include "engine/base/Math.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Time.h"
#include "level/model/database/CoreLevelConfig.h"
#include "level/model/database/GameDatabase.h"
#include "level/model/database/GameDatabaseConfig.h"
#include "level/objects/contact/CollisionComponent.h"

float JellyBounce::Bounciness(const GameDatabase& database, const CollisionComponent& collision) {
    const auto age = static_cast<float>(Time::Now() - collision.LastTimeCollidedWithStaticObject());
    return database.Assets().JellyBouncinessCurve.Evaluate(age) * database.Config().JellyBounciness;
}

bool JellyBounce::IsResting(const GameDatabase& database, const PhysicsBody& body) {
    // The threshold is compared with the squared speed: 0.04 stands for a speed of 0.2. Contact is
    // needed too, as a body is also slow at the top of its arc.
    return Math::LengthSquared(body.Velocity()) <= database.Config().JellyBouncinessCheckVelocityThreshold &&
           !body.Contacts().empty();
}
