/*
 * Plays the keeper's animations on track 0 of its rig: a looping idle, a looping invite, or a
 * one-shot that falls back to idle. The idle variation keeps itself going: SetIdle starts a timer,
 * the timer plays the second idle, and the end of that animation starts the next timer. The invite
 * and the celebration start no timer of their own.
 */
#include "meta/events/shop/KioskCharacter.h"

#include "core/util/random/CosmeticRandom.h"
#include "engine/animation/rig/RigPlayer.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/animation/rig/TrackEntry.h"
#include "engine/async/Wait.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"

DESCRIBE(KioskCharacter) {
    FIELDS(m_skeleton, m_idle, m_idle2, m_celebration, m_invite);
}

namespace {

constexpr float ShortestIdle = 2.0F;
constexpr float LongestIdle = 5.0F;

} // namespace

void KioskCharacter::InitCharacter(bool purchasable) {
    m_skeleton->Player().ClearTrack(0);
    if (purchasable) {
        SetInvite();
    } else {
        SetIdle();
    }
}

void KioskCharacter::SetInvite() {
    m_skeleton->Player().SetAnimation(0, m_invite, true);
}

void KioskCharacter::SetIdle() {
    m_skeleton->Player().SetAnimation(0, m_idle, true);
    SetTimer();
}

// A timer that is waiting is never called off: it plays its second idle whatever the keeper does meanwhile.
void KioskCharacter::SetTimer() {
    After(m_disposables, Seconds(CosmeticRandom().Range(ShortestIdle, LongestIdle)), [this] { SetIdle2(); });
}

void KioskCharacter::SetIdle2() {
    m_skeleton->Player().ClearTrack(0);
    m_skeleton->Player().SetAnimation(0, m_idle2, false);
    // Queued behind the one-shot on the same track, so the loop takes over when the second idle is
    // done; SetAnimation here would replace it at once.
    m_skeleton->Player().AddAnimation(0, m_idle, true);
}

void KioskCharacter::SetCelebration() {
    m_skeleton->Player().ClearTrack(0);
    m_skeleton->Player().SetAnimation(0, m_celebration, false);
    m_skeleton->Player().AddAnimation(0, m_idle, true);
}

void KioskCharacter::OnAwake() {
    m_skeleton->Player().Ended.Add(this, &KioskCharacter::OnAnimationEnded);
}

void KioskCharacter::OnAnimationEnded(TrackEntry& entry) {
    // The handler hears the end of every animation on this player, so the name picks out the
    // second idle; without the test, a celebration or an idle that ends would start further
    // timers.
    if (entry.Name() == m_idle2) SetTimer();
}

void KioskCharacter::OnDestroy() {
    if (m_skeleton) m_skeleton->Player().Ended.Remove(this, &KioskCharacter::OnAnimationEnded);
    m_disposables.Dispose();
}
