#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Graphic.h"

class SortingGroup;
class Sprite;
class SpriteRenderer;

// Scales its object back and forth.
class PulsatingScript : public Behaviour {
    DESCRIBED(PulsatingScript, Behaviour)

    void OnFrame() override;

    Vector3 startScale{1};
    Vector3 endScale{1};
    float duration = 1;
    Curve curve = Curve::EaseInOut(0, 0, 1, 1);
    float m_time = 0;
    float oscillator = 0;
};

// Deals shuffled sprites out to its renderers, once.
class SpriteRandomizer : public Behaviour {
    DESCRIBED(SpriteRandomizer, Behaviour)

    void OnStart() override;

    std::vector<Ref<Sprite>> m_sprites;
    std::vector<Ref<SpriteRenderer>> m_spriteRenderers;
};

// Keeps its object upright, however its parent turns.
class FixedRotation : public Behaviour {
    DESCRIBED(FixedRotation, Behaviour)

    void OnLateFrame() override;
};

// Lets an animation move a light target's ball in the painting order.
class LightTargetVisualsController : public Behaviour {
    DESCRIBED(LightTargetVisualsController, Behaviour)

public:
    void SetBallSortingOrder(int order);

private:
    Ref<SortingGroup> ballSortingGroup;
};
