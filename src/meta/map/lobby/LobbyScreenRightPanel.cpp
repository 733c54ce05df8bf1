#include "meta/map/lobby/LobbyScreenRightPanel.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"
#include "meta/map/play/PlayButton.h"

DESCRIBE(LobbyScreenRightPanel) {
    FIELDS(m_playButton, m_normalHeight, m_adjustedHeight);
}

void LobbyScreenRightPanel::OnAwake() {
    m_playButton->RaiseNewState.Add(this, &LobbyScreenRightPanel::OnPlayButtonNewState);
}

void LobbyScreenRightPanel::OnPlayButtonNewState(bool showsBubble) {
    // Heights are of the span of its anchors, so that a panel that stretches with the screen goes on doing so.
    const Ref<RectTransform> rect = RectTransform::Of(this);
    rect->SetSizeDelta({rect->SizeDelta().x, showsBubble ? m_adjustedHeight : m_normalHeight});
}
