#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class CameraController;
class Canvas;
class ICheatManager;
class RectTransform;
struct Event_DragStarted;

// Marks where a drag began, unless that was at the sling itself. Going back there cancels the shot.
class PanelFingerPosition : public Behaviour {
    DESCRIBED(PanelFingerPosition, Behaviour)

    void OnEnable() override;
    void ShowMarker(const Event_DragStarted& drag);
    void HideMarker();

    Ref<RectTransform> fingerPos;
    Inject<CameraController> m_cameraController;
    Inject<ICheatManager> m_cheatManager;
    Ref<Canvas> m_canvas;
};
