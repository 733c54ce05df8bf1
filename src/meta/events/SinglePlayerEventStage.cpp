/*
 * Switches a stage between its locked and unlocked containers, either at once or through a timed
 * animation. `Unlock` starts a tween and three routines side by side and returns without waiting
 * for them.
 */
#include "meta/events/SinglePlayerEventStage.h"

#include <algorithm>

#include "engine/async/Tween.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(SinglePlayerEventStage) {
    FIELDS(m_unlockedContainer, m_lockedContainer, m_startingPosition, m_lockedOverlay, m_lockImage, m_stageLabel);
}

void SinglePlayerEventStage::SetLockedState(bool locked) {
    m_lockedContainer->SetActive(locked);
    m_unlockedContainer->SetActive(!locked);
}

// The label goes in the first half; the lock and its shade, in the second.
void SinglePlayerEventStage::Unlock(float duration) {
    const float half = duration * 0.5F;
    // The locked container stays active, since its parts are still to fade. For a duration of 1,
    // the label grows and fades until 0.5, and the images fade from 0.5 to 1.
    m_unlockedContainer->SetActive(true);
    Tween::Scale(m_stageLabel, 2.F, half);
    FadeLabel(half).Start(this);
    FadeImage(m_lockedOverlay, half).Start(this);
    FadeImage(m_lockImage, half).Start(this);
}

Routine SinglePlayerEventStage::FadeLabel(float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        m_stageLabel->SetAlpha(1.F - std::min(1.F, elapsed / seconds));
        co_await NextFrame();
    }
    // The loop can stop short of full transparency, so the last value is set outright. A duration
    // of zero skips the loop and its division.
    m_stageLabel->SetAlpha(0);
}

Routine SinglePlayerEventStage::FadeImage(Ref<Image> image, float seconds) {
    // Waits as long as the fade itself lasts, which places it in the second half.
    co_await RealSeconds(seconds);
    // Fades from the image's own alpha, so a shade at 0.6 passes 0.3 midway instead of flashing up
    // to 1.
    const float start = image->Alpha();
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        image->SetAlpha(start * (1.F - elapsed / seconds));
        co_await NextFrame();
    }
    image->SetAlpha(0);
}
