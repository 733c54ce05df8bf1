#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

class Camera;

// Keeps its object with a camera: the one given, or else the one with that tag, or else the main one.
class CameraTracker : public Behaviour {
    DESCRIBED(CameraTracker, Behaviour)

    void OnEnable() override;
    void OnLateFrame() override;

    Ref<Camera> m_camera;
    std::string cameraTag;
    bool followX = false;
    bool followY = false;
    float offsetX = 0;
    float offsetY = 0;
};
