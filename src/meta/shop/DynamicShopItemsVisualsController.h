#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"

class Animator;
class UIShinesCollection;

// Plays the shop's opening and closing sounds, keeps the music low in between, and rolls a shine over its cards, one
// after another.
class DynamicShopItemsVisualsController : public Behaviour {
    DESCRIBED(DynamicShopItemsVisualsController, Behaviour)

public:
    // To be called whenever the cards have changed.
    void CollectItemsData();
    void Show();
    // Gives the seconds that the cards take to go.
    float Hide();

private:
    Routine Shine();

    Ref<Transform> m_itemsRoot;
    // Seconds between rounds, and between cards.
    float m_shineStartDelay = 0.5f;
    float m_shineTimeStep = 0.5f;

    std::vector<Ref<Animator>> m_animators;
    std::vector<Ref<UIShinesCollection>> m_shineColections;
};
