/*
 * Shows cheers on the HUD from a queue whose front is the cheer on screen. PlayEffect adds to the
 * queue and starts the cheer if nothing else is showing. A delayed call as long as the cheer's
 * clip then leads to EndEffect, which starts the next cheer or reports that the animation is over.
 * Sound goes out only with the cheer that finds the queue empty.
 */
#include "level/presentation/cheers/UICheerController.h"

#include "config/cheats/ICheatManager.h"
#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/async/Tween.h"
#include "engine/reflect/Describe.h"
#include "ui/localization/labels/LocalizedRichText.h"

namespace {

constexpr const char* FlawlessSound = "ui_game_feedback_flawless";

} // namespace

DESCRIBE(UICheerController) {
    FIELDS(m_effects);
    FIELD(m_soundEvent).Sound();
    INJECTS(m_cheatManager);
}

DESCRIBE(UICheerController::CheerEffect) {
    FIELDS(cheer, sceneObject);
    FIELD(cheerText).TextId();
}

void UICheerController::OnStart() {
    if (m_cheatManager && m_cheatManager->HideUI()) GetSceneObject()->SetActive(false);
}

// Watchers would otherwise keep seeing true if the HUD goes in the middle of a cheer.
void UICheerController::OnDestroy() {
    m_isAnimating.SetValue(false);
}

void UICheerController::PlayEffect(Cheer cheer) {
    const auto effect = std::ranges::find(m_effects, cheer, &CheerEffect::cheer);
    if (effect == m_effects.end()) return;
    m_playQueue.push_back(*effect);
    // The front stays queued while it shows, so a size above 1 means that EndEffect will reach
    // this one later.
    if (m_playQueue.size() > 1) return;

    m_isAnimating.SetValue(true);
    if (cheer == Cheer::Flawless) m_soundEvent = FlawlessSound;
    StartEffect(!m_soundEvent.empty());
}

void UICheerController::StartEffect(bool withSound) {
    const CheerEffect& effect = m_playQueue.front();
    effect.sceneObject->SetActive(true);
    effect.sceneObject->GetComponentInChildren<LocalizedRichText>(Inactive::Include)->SetText(effect.cheerText);
    if (withSound) EventManager::Send(Event_UIAudio_Custom(m_soundEvent));
    Tween::DelayedCall(this, effect.sceneObject->GetComponent<ClipPlayer>()->Length(), [this] { EndEffect(); });
}

void UICheerController::EndEffect() {
    m_playQueue.front().sceneObject->SetActive(false);
    m_playQueue.pop_front();
    if (m_playQueue.empty()) {
        m_isAnimating.SetValue(false);
    } else {
        StartEffect(false);
    }
}
