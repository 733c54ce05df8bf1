#pragma once

#include "tutorial/TutorialTargetElement.h"

#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

#include <string>

class Camera;
class GameManager;
class LevelUI;
class RectTransform;
class Sling;
class Transform;

// Finds what a tutorial step points at, and where it is on the screen. On the map there is no bird, sling or HUD, so
// those kinds find nothing there.
class TutorialTargetController : public Object {
    DESCRIBED(TutorialTargetController, Object)

public:
    Ref<Transform> GetTargetElement(TutorialTargetElementType type, const std::string& name) const;
    // As fractions of the screen from its lower left corner; (-1, -1, 0) when there is nothing.
    Vector3 GetViewportPosition(TutorialTargetElementType type, const Ref<Transform>& target) const;
    // Its centre as a fraction of its root canvas, whatever camera draws it; (0, 0, 0) without a canvas.
    static Vector3 GetViewportPositionForCanvasObject(const RectTransform& element);
    Vector3 GetViewportPositionForWorldSpaceObject(const Transform& target) const;
    static Vector3 GetRectCenter(const RectTransform& element);
    // The pivot's position on screen, through the camera of its root canvas.
    static Vector2 GetScreenSpacePosition(const RectTransform& element);

private:
    InjectOptional<GameManager> m_gameManager;
    InjectOptional<Sling> m_sling;
    InjectOptional<LevelUI> m_ui;
    Inject<Camera> m_camera;
};
