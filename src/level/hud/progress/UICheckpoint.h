#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class GameManager;
class Image;

// Shows its icon while one particular checkpoint is the current one.
class UICheckpoint : public Behaviour {
    DESCRIBED(UICheckpoint, Behaviour)

public:
    void Setup(int index);

private:
    void OnAwake() override;
    void UpdateUI();

    Ref<Image> currentIcon;
    Inject<GameManager> m_gameManager;
    int m_order = 0;
};
