#pragma once

#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class GameDatabase;
class GameManager;
class IInputTypeImplementation;
class Image;
class RectTransform;
class Sling;

// A tab with the bird in the sling. It slides out for as long as letting go would shoot that bird.
class PanelActiveBird : public Behaviour {
    DESCRIBED(PanelActiveBird, Behaviour)

    void OnFrame() override;
    bool IsReadyToShoot() const;

    Ref<RectTransform> rect;
    Ref<Image> sprite;
    // It is out at (0, 0).
    Vector2 hiddenPos{0};
    Inject<IInputTypeImplementation> m_inputImplementation;
    Inject<GameManager> m_gameManager;
    Inject<GameDatabase> m_gameDatabase;
    Inject<Sling> m_sling;
};
