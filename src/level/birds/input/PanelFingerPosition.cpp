/*
 * Places a marker where a drag began and takes it away when the drag is cancelled. OnEnable sets
 * up both reactions as event subscriptions that last while the panel is enabled, and looks up the
 * canvas that ShowMarker needs.
 */
#include "level/birds/input/PanelFingerPosition.h"

#include "config/cheats/ICheatManager.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/BirdEvents.h"
#include "core/util/scene/MiscUtils.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "level/presentation/camera/CameraController.h"

DESCRIBE(PanelFingerPosition) {
    FIELDS(fingerPos);
    INJECTS(m_cameraController, m_cheatManager);
}

void PanelFingerPosition::OnEnable() {
    // The marker starts hidden at each enabling, whatever it showed before.
    HideMarker();
    m_canvas = Canvas::Above(this);
    EventManager::AsObservable<Event_DragStarted>()
        .Subscribe(this, &PanelFingerPosition::ShowMarker)
        .EndWith(WhileEnabled());
    EventManager::AsObservable(SimpleEvent::DragCancelled).Subscribe(WhileEnabled(), [this] { HideMarker(); });
}

void PanelFingerPosition::ShowMarker(const Event_DragStarted& drag) {
    if (drag.closeAim || m_cheatManager->HideUI()) return;
    // The event carries normalized units, while the canvas converts from screen units. With a
    // factor of 1000, a start at 0.5 becomes 500.
    const Vector2 onScreen =
        drag.startPos * MiscUtils::GetInputNormalizationFactor(*m_cameraController->CurrentCamera());
    fingerPos->GetSceneObject()->SetActive(true);
    fingerPos->SetPosition2D(m_canvas->ScreenToWorld(onScreen));
}

void PanelFingerPosition::HideMarker() {
    fingerPos->GetSceneObject()->SetActive(false);
}
