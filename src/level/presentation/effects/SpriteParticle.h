#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"

class SpriteRenderer;

// One sprite that flies from a point to another. It is destroyed after twice its duration.
class SpriteParticle : public Behaviour {
    DESCRIBED(SpriteParticle, Behaviour)
public:
    void Setup(Vector3 source, Vector2 target, Color color);

private:
    void OnFrame() override;
    void Place();

    Ref<SpriteRenderer> sprite;
    Vector3 fromPos{0};
    Vector3 toPos{0};
    Curve posCurve;
    Curve sizeCurve;
    float size = 1;
    float duration = 1;
    float time = 0;
};
