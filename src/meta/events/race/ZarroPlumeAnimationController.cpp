/*
 * Drives one skeleton through the character's race animations, with the pending follow-up held in
 * the single slot m_animation. While the race runs, the idle loop and a random extra alternate
 * without end, because the end of the extra calls the same method again. The other public calls
 * play one animation through and fall back to the idle loop.
 */
#include "meta/events/race/ZarroPlumeAnimationController.h"

#include "core/util/random/CosmeticRandom.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "level/objects/animation/CharacterAnimationControllers.h"

DESCRIBE(ZarroPlumeAnimationController) {
    FIELDS(m_zarroPlume, m_idle, m_pumping, m_peering, m_first, m_second, m_third, m_neutral, m_greeting,
           m_celebration);
    OPTIONAL_FIELDS(m_idleInterval);
}

void ZarroPlumeAnimationController::PlayIdle() {
    m_zarroPlume->PlayAnimation(m_idle, true);
}

void ZarroPlumeAnimationController::EventOngoingAnimations() {
    PlayIdle();
    // Looks draw from the cosmetic source, which no seeded run depends on.
    const std::string extra = CosmeticRandom().Value() > 0.5F ? m_pumping : m_peering;
    const double wait = CosmeticRandom().Range(m_idleInterval.x, m_idleInterval.y);
    // With the default interval of 3 to 6, a draw of 4.2 idles for 4.2 seconds before the extra
    // plays. The slot first holds this wait and then the extra's end, so clearing it stops the
    // cycle at either stage.
    m_animation = After(this, Seconds(wait), [this, extra] {
        m_animation = m_zarroPlume->PlayAnimationAsObservable(extra).First().Subscribe(
            this, [this] { EventOngoingAnimations(); });
    });
}

void ZarroPlumeAnimationController::EventEndedAnimations(int placement) {
    // Any placement outside 1 to 3 plays the neutral animation, including the -1 of a player who
    // has not joined.
    PlayThenIdle(placement == 1 ? m_first : placement == 2 ? m_second : placement == 3 ? m_third : m_neutral);
}

void ZarroPlumeAnimationController::GreetingAnimation() {
    PlayThenIdle(m_greeting);
}

void ZarroPlumeAnimationController::CelebrateAnimation() {
    PlayThenIdle(m_celebration);
}

void ZarroPlumeAnimationController::PlayThenIdle(const std::string& animation) {
    m_animation = m_zarroPlume->PlayAnimationAsObservable(animation).First().Subscribe(this, [this] { PlayIdle(); });
}

void ZarroPlumeAnimationController::OnDestroy() {
    m_animation.Clear();
}
