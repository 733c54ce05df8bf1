#pragma once

class CollisionComponent;
class GameDatabase;
class PhysicsBody;

// How bouncy jelly is, for jelly blocks and jelly characters alike.
namespace JellyBounce {

constexpr float AngularDrag = 0.5f;

// By the time since it last met something static, so that a quick series of bounces dies away.
float Bounciness(const GameDatabase& database, const CollisionComponent& collision);
bool IsResting(const GameDatabase& database, const PhysicsBody& body);

} // namespace JellyBounce
