/*
 * Shows the challenge's score, remaining time and next level on the map, and animates newly won
 * points. Map events reach UpdateEndGameEvent, which fetches the event the player takes part in
 * and redraws the strip from the points last shown, not from the current score.
 * OnEndGameEventUpdated then closes the gap between the two: it launches one flyer per point,
 * waits for all to land, and only then updates the label and the play button. The last shown score
 * outlives a single strip, which is how a gain made away from the map is noticed.
 */
#include "meta/events/endgame/UIEndGameEventStatus.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/events/EventManager.h"
#include "core/events/records/MapEvents.h"
#include "core/services/CoreManagerBase.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "meta/events/endgame/EndGameEventManager.h"
#include "meta/events/endgame/EndGameEventPopups.h"
#include "ui/localization/Localizer.h"
#include "ui/localization/MetaUtils.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(EndGameEventPlayButton) {
    FIELDS(m_localizedText, m_levelChangeParticles);
    OPTIONAL_FIELDS(m_levelChangeClip);
    INJECTS(m_endGameEventManager);
}

DESCRIBE(UIEndGameEventStatus) {
    FIELDS(m_eventDurationText, m_button, m_score, m_rewardObjectFloaterTemplate, m_flyingXPContainer,
           m_flyingXPTarget);
    // The scene gives these two, which lie outside the strip.
    OPTIONAL_FIELDS(m_playButton, m_flyingXPStart, m_flyingSpawnInterval);
    INJECTS(m_sceneObjectFactory, m_endGameEventManager);
    STATE(m_isEventActive);
}

namespace {

// The points last shown, shared by every strip of the run, so that the points won in a level fly in on the map.
PerRun<std::optional<int>> s_lastScore;

} // namespace

int EndGameEventPlayButton::GetNextLevelIndex() const {
    return m_endGameEventManager->GetNextLevelIndex();
}

void EndGameEventPlayButton::UpdateLevelNumber(int level, bool withEffects, LevelDifficultyTag) {
    if (m_localizedText) m_localizedText->SetArgument("LevelNumber", level);
    m_levelChangeParticles->SetActive(withEffects);
    if (withEffects) {
        if (m_levelChangeClip) m_levelChangeClip->Play();
    }
}

void EndGameEventPlayButton::LoadLevel(int level) {
    m_coreManager->LoadLevel(LevelType::EndGameEvent, level);
}

// The handlers are connected here so that they are in place before OnStart sends its own event,
// which this strip must hear as well.
void UIEndGameEventStatus::OnAwake() {
    m_button->Clicks().Subscribe(m_disposables, [this] { OnClickButton(); });
    ::EventManager::Connect<Event_LevelTypeUpdated>(
        this, [this](const Event_LevelTypeUpdated& event) { UpdateEndGameEvent(event.LevelType); });
    ::EventManager::Connect<Event_UpdateMetaScreen>(
        this, [this](const Event_UpdateMetaScreen& event) { UpdateEndGameEvent(event.LevelType); });
}

// The map opens on the screen that the player left, as long as the challenge is still theirs.
void UIEndGameEventStatus::OnStart() {
    if (!m_endGameEventManager->IsEndGameScreenMode()) return;
    // A player who no longer takes part is sent back to the saga, since the strip would have no
    // event to show.
    if (m_endGameEventManager->IsParticipatingInEvent()) {
        ::EventManager::Send(Event_UpdateMetaScreen(LevelType::EndGameEvent));
    } else {
        ::EventManager::Send(Event_LevelTypeUpdated(LevelType::Saga));
    }
}

void UIEndGameEventStatus::OnDestroy() {
    m_disposables.Dispose();
}

void UIEndGameEventStatus::OnFrame() {
    // The flag is true only while m_activeEvent is set, so the timer is never asked about a null
    // event.
    if (m_isEventActive) UpdateTimer();
}

void UIEndGameEventStatus::UpdateEndGameEvent(LevelType levelType) {
    if (levelType != LevelType::EndGameEvent) {
        // This only stops the timer. The event and the texts stay as they were until the challenge
        // screen is chosen again.
        m_isEventActive = false;
        return;
    }
    m_activeEvent = m_endGameEventManager->GetParticipatingEvent();
    m_isEventActive = m_activeEvent != nullptr;
    UpdateUI();
}

void UIEndGameEventStatus::UpdateUI() {
    if (!m_activeEvent) {
        m_score->SetText("-");
        // With no points to count from, the button falls back to level 1.
        m_playButton->UpdateLevelNumber(1, false, LevelDifficultyTag::Normal);
        m_eventDurationText->GetSceneObject()->SetActive(false);
        return;
    }
    // Setup must come first: it makes sure that the last shown score has a value, which the double
    // dereference below relies on.
    Setup();
    // The points won in a level are yet to fly in, when the map's mailbox comes to them: until they land, the strip and
    // the button show the points last shown.
    const int shown = **s_lastScore;
    m_score->SetText(Kestrom::Localizer::Number(shown));
    m_playButton->UpdateLevelNumber(IEndGameEventManager::RoundAfter(shown), false, LevelDifficultyTag::Normal);
    m_eventDurationText->GetSceneObject()->SetActive(true);
    UpdateTimer();
}

// A score that rose is left for the flight.
void UIEndGameEventStatus::Setup() {
    // Takes over the current score when none has been shown yet or when it has dropped, as with an
    // event that starts again from 0. With 5 shown and a score of 8, the 5 stays and three points
    // are left to fly in.
    const int score = m_endGameEventManager->CurrentEventScore();
    if (!*s_lastScore || **s_lastScore > score) *s_lastScore = score;
}

void UIEndGameEventStatus::UpdateTimer() {
    m_eventDurationText->SetText(MetaUtils::ParseTime(m_endGameEventManager->GetTimeDurationTillEnd(m_activeEvent)));
}

void UIEndGameEventStatus::OnClickButton() {
    if (const Ref<EndGameEventInfoPopup> popup = PopupHost::Show<EndGameEventInfoPopup>())
        popup->SetData(m_activeEvent);
}

void UIEndGameEventStatus::OnEndGameEventUpdated(Delegate<> onDone) {
    // With nothing shown before, value_or makes the gain 0 and the callback runs at once. With 12
    // shown and a score of 15, the gain is 3. The subtraction is done in 64 bits so that it can't
    // overflow, and the result is capped to int afterwards.
    const int score = m_endGameEventManager->CurrentEventScore();
    const std::int64_t gain = std::int64_t{score} - s_lastScore->value_or(score);
    if (gain <= 0) return onDone();
    *s_lastScore = score;
    // The new score is stored before the flight begins, so a second call during the flight counts
    // only points won since then.
    UpdateScoreProgress(static_cast<int>(std::min<std::int64_t>(gain, std::numeric_limits<int>::max())),
                        std::move(onDone))
        .Start(this);
}

Routine UIEndGameEventStatus::UpdateScoreProgress(int gain, Delegate<> onDone) {
    // The counter is shared with the landing callbacks, which run while this routine is suspended.
    auto inFlight = std::make_shared<int>(0);
    for (int index = 0; index < gain; ++index) {
        // Counted before the launch, so that a landing can't take the number below zero.
        ++*inFlight;
        SpawnFlyer({this, [inFlight] { --*inFlight; }});
        co_await Seconds(m_flyingSpawnInterval);
    }
    // The wait stands after the loop because the count can touch zero between two launches while
    // more flyers are still to come.
    co_await Until([inFlight] { return *inFlight < 1; });
    // Read again, since the score may have changed during the flight; the label then ends on the
    // latest value even if fewer tokens flew.
    const int score = m_endGameEventManager->CurrentEventScore();
    m_score->SetText(Kestrom::Localizer::Number(score));
    *s_lastScore = score;
    m_playButton->UpdateLevelNumber(m_endGameEventManager->NextRound(), true, LevelDifficultyTag::Normal);
    if (onDone) onDone();
}

void UIEndGameEventStatus::SpawnFlyer(Delegate<> onArrival) {
    const Ref<RewardObjectFloater> flier = RewardObjectFloater::Spawn(
        m_rewardObjectFloaterTemplate, m_flyingXPContainer, m_flyingXPStart->Position(), *m_sceneObjectFactory);
    flier->GetTransform()->SetAsLastSibling();
    flier->GetTransform()->SetLocalScale(Vector3(1));
    flier->Init(m_flyingXPTarget->Position(), std::move(onArrival), true, true);
}
