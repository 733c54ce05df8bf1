/*
 * Turns pointer events into touches on level objects. TouchableObject reports the start and end of
 * its own touches, subject to the shared TouchingEnabled switch. InputPassthrough takes a press on
 * the HUD, converts it to a point in the level and reports the nearest touchable object there. It
 * only names the object, so starting a touch on it is up to the listeners.
 */
#include "level/session/casual/OneTapInput.h"

#include "engine/base/Math.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "level/session/casual/CasualBases.h"

DESCRIBE(TouchableObject) {
    METHODS(ResetPosition, OnTouch);
}

DESCRIBE(InputPassthrough) {}

void TouchableObject::OnAwake() {
    // World position, read once on waking; later moves do not change where ResetPosition returns
    // to.
    originalPosition = GetTransform()->Position();
}

void TouchableObject::ResetPosition() {
    GetTransform()->SetPosition(originalPosition);
}

void TouchableObject::OnTouch() {
    OnTouchStarted();
    OnTouchEnded(true);
}

void TouchableObject::OnPointerDown(const PointerEvent&) {
    if (*TouchingEnabled) OnTouchStarted();
    isTouching = true;
}

void TouchableObject::OnPointerUp(const PointerEvent&) {
    // OnPointerExit clears isTouching, so a press that slid off does not end a second time as a
    // tap.
    if (*TouchingEnabled && isTouching) OnTouchEnded(true);
}

void TouchableObject::OnPointerExit(const PointerEvent&) {
    if (*TouchingEnabled) OnTouchEnded(false);
    isTouching = false;
}

void InputPassthrough::OnAwake() {
    m_oneTapLevel = Scenes::FindComponent<CoreLevelBase>();
}

void InputPassthrough::OnPointerDown(const PointerEvent& event) {
    constexpr float FingerRadius = 0.05f;
    constexpr int MostColliders = 6;
    onTouchedScreen();
    if (!m_oneTapLevel) return;

    const Vector2 point = m_oneTapLevel->LevelCamera()->Camera()->ScreenToWorld(event.position);
    const auto distanceOf = [point](const Ref<TouchableObject>& object) {
        return Math::Distance(object->GetTransform()->Position2D(), point);
    };
    Ref<TouchableObject> nearest;
    // Looks at no more than MostColliders hits, and a collider on a child counts for the touchable
    // object above it.
    for (const Ref<Collider>& collider : Physics::OverlapCircle(point, FingerRadius, LayerMask::All(), MostColliders)) {
        const Ref<TouchableObject> object = collider->GetComponentInParent<TouchableObject>();
        // The comparison is strict, so of two equally near objects the one found first stays.
        if (object && (!nearest || distanceOf(object) < distanceOf(nearest))) nearest = object;
    }
    // Also raised with null when nothing touchable lies under the finger, so listeners must check.
    onTouchableObjectTapped(nearest);
}
