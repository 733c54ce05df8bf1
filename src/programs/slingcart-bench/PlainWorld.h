#pragma once

class b2Body;
struct b2BodyDef;

// A body's definition as it stands now, for its copy in a plain Box2D world that the game knows nothing of.
b2BodyDef DefinitionOf(const b2Body& body);
