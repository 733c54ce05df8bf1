#pragma once

#include <vector>

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class CameraController;
class LevelParallaxElement;

class ILevelParallaxElementDataProvider {
public:
    virtual ~ILevelParallaxElementDataProvider() = default;

    // The share of the camera's sideways movement that the object goes along.
    virtual float ParallaxSpeed() const = 0;
};

// Slides the scenery with the camera, from the opening pan on.
class LevelParallax : public Behaviour {
    DESCRIBED(LevelParallax, Behaviour)
public:
    void Register(const Ref<LevelParallaxElement>& element);
    void Unregister(const Ref<LevelParallaxElement>& element) { std::erase(m_levelBackgroundElements, element); }

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnCameraInitialPan();

    std::vector<Ref<LevelParallaxElement>> m_levelBackgroundElements;
    bool m_cameraReady = false;
};

// Makes its object take part, at the speed that a sibling gives.
class LevelParallaxElement : public Behaviour {
    DESCRIBED(LevelParallaxElement, Behaviour)
public:
    void Init();
    void Move();

private:
    void OnStart() override { m_levelParallax->Register(this); }
    void OnDestroy() override;

    float m_previousCameraX = 0;
    Inject<CameraController> m_cameraController;
    Inject<LevelParallax> m_levelParallax;
    InjectSibling<ILevelParallaxElementDataProvider> m_levelParallaxElementDataProvider;
};
