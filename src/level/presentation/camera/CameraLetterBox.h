#pragma once

#include "engine/scene/Behaviour.h"

class Camera;

// On a screen that is too nearly square, narrows a camera's picture to 4:3 and leaves bars above and below it.
class CameraLetterBox : public Behaviour {
    DESCRIBED(CameraLetterBox, Behaviour)
public:
    static constexpr float TARGET_ASPECT = 1.33f;
    static constexpr float MINIMUM_TARGET_ASPECT = 1.3f;

    static bool IsLetterBoxUsed();

private:
    void OnAwake() override;

    Ref<Camera> m_camera;
};
