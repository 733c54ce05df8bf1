#pragma once

#include "engine/scene/Behaviour.h"

class Camera;

// Keeps its element over an object of the world.
class UIFollowObject : public Behaviour {
    DESCRIBED(UIFollowObject, Behaviour)

public:
    // Unless set, the object of the name given, and the main camera.
    Ref<Transform> target;
    std::string targetName;
    Ref<Camera> ingameCamera;

private:
    void OnStart() override;
    void OnFrame() override;
};
