#pragma once

#include "engine/scene/Behaviour.h"

class Bird;

// Picks one of several idle animations by weight, once or again and again, while its bird can be seen.
class BirdAnimationRandomizer : public Behaviour {
    DESCRIBED(BirdAnimationRandomizer, Behaviour)

public:
    struct Variant {
        DESCRIBED(Variant)

        std::string debugName;
        int value = 0;
        float weight = 1;
    };

private:
    void OnStart() override;
    void OnFrame() override;
    void PickVariant();

    std::string m_parameterName;
    std::vector<Variant> m_variants;
    bool m_randomizeOnce = true;
    float m_refreshTime = 0;

    int m_parameter = 0;
    Ref<Bird> m_bird;
    float m_timer = 0;
};
