/*
 * Follows the play button from the moment it wakes: each report of whether the bubble shows picks
 * one of the two authored heights. The button has to be assigned, as it is used without a test.
 */
#include "ui/lobby/LobbyScreenRightPanel.h"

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
    RectTransform::Of(this)->SetHeight(showsBubble ? m_adjustedHeight : m_normalHeight);
}
