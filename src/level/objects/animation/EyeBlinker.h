/*
 * Declares a two-state blink timer whose settings and sprites are described fields.
 */
#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Behaviour.h"

class Sprite;
class SpriteRenderer;

// Blinks a character that is drawn from plain sprites.
class EyeBlinker : public Behaviour {
    DESCRIBED(EyeBlinker, Behaviour)

public:
    Ref<Sprite> openedEyes;
    Ref<Sprite> closedEyes;

private:
    void OnEnable() override;
    void OnLateFrame() override;

    // The x is the shortest and the y the longest wait with open eyes.
    Vector2 blinkEveryXSeconds{0.5f, 5};
    float blinkDuration = 0.3f;
    bool m_eyesOpened = false;
    Ref<SpriteRenderer> m_renderer;
    float m_timer = 0;
};
