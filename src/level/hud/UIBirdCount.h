#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Animator;
class GameManager;
class Label;
class LocalizedRichText;

// The move counter. It also has the music follow the last few moves.
class UIBirdCount : public Behaviour {
    DESCRIBED(UIBirdCount, Behaviour)

public:
    // The bounce and the sound of a move that is added.
    void AddBird();

private:
    void OnAwake() override { SetIntensity(m_gameIntensityThreshold + 1); }
    void OnEnable() override;
    void Refresh();
    void SetIntensity(int moves);

    Ref<Label> birdsRemainingLabel;
    // The word under the number, in the form that goes with it.
    Ref<LocalizedRichText> m_caption;
    Ref<Animator> m_animator;
    int m_gameIntensityThreshold = 4;
    Inject<GameManager> m_gameManager;

    int m_lastCount = 0;
    bool m_gameIntensitySetToDefault = false;
};
