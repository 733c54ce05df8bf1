/*
 * Shifts registered scenery sideways by a share of the camera's movement. Elements register
 * themselves on starting and leave when destroyed; the late frame moves them only once the opening
 * pan has been announced.
 */
#include "level/presentation/scenery/parallax/LevelParallax.h"

#include "core/events/EventManager.h"
#include "engine/reflect/Describe.h"
#include "level/presentation/camera/CameraController.h"

DESCRIBE(LevelParallax) {}

DESCRIBE(LevelParallaxElement) {
    INJECTS(m_cameraController, m_levelParallax, m_levelParallaxElementDataProvider);
}

void LevelParallax::OnStart() {
    EventManager::Connect(SimpleEvent::CameraInitialPan, this, &LevelParallax::OnCameraInitialPan);
}

void LevelParallax::Register(const Ref<LevelParallaxElement>& element) {
    m_levelBackgroundElements.push_back(element);
    // Gives an element that joins after the pan a starting point too, so its first move does not
    // count the camera's whole x as movement.
    element->Init();
}

void LevelParallax::OnCameraInitialPan() {
    for (const Ref<LevelParallaxElement>& element : m_levelBackgroundElements) {
        // Drops the distance the camera has covered since registration, which would otherwise
        // shift the scenery in one jump.
        element->Init();
    }
    m_cameraReady = true;
}

void LevelParallax::OnLateFrame() {
    if (!m_cameraReady) return;
    for (const Ref<LevelParallaxElement>& element : m_levelBackgroundElements) {
        element->Move();
    }
}

void LevelParallaxElement::OnDestroy() {
    if (m_levelParallax) m_levelParallax->Unregister(this);
}

void LevelParallaxElement::Init() {
    m_previousCameraX = m_cameraController->GetTransform()->Position().x;
}

void LevelParallaxElement::Move() {
    const float cameraX = m_cameraController->GetTransform()->Position().x;
    // The exchange stores the new x and yields the old one. From 10 to 12 at a speed of 0.5, the
    // object shifts by 1.
    const float moved = cameraX - std::exchange(m_previousCameraX, cameraX);
    const Vector3 shift(moved * m_levelParallaxElementDataProvider->ParallaxSpeed(), 0, 0);
    GetTransform()->SetLocalPosition(GetTransform()->LocalPosition() + shift);
}
