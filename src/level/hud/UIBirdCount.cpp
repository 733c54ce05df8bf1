/*
 * Shows the moves left and passes them to the music as its intensity. Each update event, and each
 * enabling, leads to Refresh, which reads the count from the game manager and skips the label and
 * the music when it has not changed. AddBird only plays the effects of an added move; the number
 * itself changes through the event.
 */
#include "level/hud/UIBirdCount.h"

#include "level/flow/GameManager.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/localization/labels/LocalizedRichText.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "engine/animation/animator/Animator.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/text/Label.h"

#include <algorithm>
#include <utility>

DESCRIBE(UIBirdCount) {
    FIELDS(birdsRemainingLabel, m_animator, m_gameIntensityThreshold);
    OPTIONAL_FIELDS(m_caption);
    STATE(m_lastCount);
    INJECTS(m_gameManager);
}

void UIBirdCount::AddBird() {
    m_animator->SetTrigger("Activate");
    m_gameManager->PlayMovesAddedAudio();
}

void UIBirdCount::OnEnable() {
    EventManager::Connect(SimpleEvent::MovesAmountUpdated, WhileEnabled(), [this] { Refresh(); });
    // The connection lasts only while this is enabled, so changes made in the meantime are caught
    // up here.
    Refresh();
}

void UIBirdCount::Refresh() {
    const int moves = m_gameManager->MovesLeft();
    if (m_caption) m_caption->SetArgument("count", moves);
    if (std::exchange(m_lastCount, moves) == moves) return;
    birdsRemainingLabel->SetText(Format("<b>{0}</b>", moves));
    SetIntensity(moves);
}

void UIBirdCount::SetIntensity(int moves) {
    const bool isCalm = moves > m_gameIntensityThreshold;
    // Above the threshold the value stays the same, so it is sent only on entering that range.
    // With a threshold of 4, going from 6 to 5 sends nothing, 4 sends 4, 3 sends 3, and a rise to
    // 7 sends 5 once.
    if (std::exchange(m_gameIntensitySetToDefault, isCalm) && isCalm) return;
    AudioWrapper::Instance().SetParameter("game_intensity",
                                          static_cast<float>(std::min(moves, m_gameIntensityThreshold + 1)));
}
