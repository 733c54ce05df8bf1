/*
 * Shows one object in place of another, with an optional clip, sound and particles. CoReveal
 * starts the clip through RunAnimation and waits for it to end, leaving the swap to the clip's
 * events; without a player it swaps at once through RevealWithEffects.
 */
#include "ui/effects/ImageReveal.h"

#include "engine/animation/clip/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "ui/audio/AudioWrapper.h"

namespace {

constexpr float LingerSeconds = 0.5f;

} // namespace

DESCRIBE(ImageReveal) {
    FIELDS(m_revealedObject);
    OPTIONAL_FIELDS(m_initialObject);
    METHODS(Reveal, RevealWithEffects);
}

void ImageReveal::OnAwake() {
    ShowRevealed(false);
    // Inactive children are searched too, so particles that start switched off are still found.
    if (const Ref<ParticleSystem> particles = GetComponentInChildren<ParticleSystem>(Inactive::Include)) {
        m_particleObject = particles->GetSceneObject();
        m_particleObject->SetActive(false);
    }
}

void ImageReveal::ShowRevealed(bool revealed) {
    if (m_initialObject) {
        m_initialObject->SetActive(!revealed);
    }
    m_revealedObject->SetActive(revealed);
}

void ImageReveal::Reveal() {
    ShowRevealed(true);
}

void ImageReveal::RevealWithEffects(const std::string& audioEvent) {
    Reveal();
    RunAnimation(audioEvent);
    if (m_particleObject) {
        m_particleObject->SetActive(true);
    }
}

Ref<ClipPlayer> ImageReveal::RunAnimation(const std::string& audioEvent) {
    const Ref<ClipPlayer> player = GetComponent<ClipPlayer>();
    // The clip's own events come here too, and must not start it over.
    if (player && !player->IsPlaying()) {
        AudioWrapper::Instance().PostEvent(audioEvent);
        player->Play();
    }
    return player;
}

Routine ImageReveal::CoReveal(std::string audioEvent) {
    // If the clip is already playing, RunAnimation neither restarts it nor posts the sound, and
    // this waits for the current run to end.
    if (const Ref<ClipPlayer> player = RunAnimation(audioEvent)) {
        co_await While([player] { return player->IsPlaying(); });
    } else {
        RevealWithEffects(audioEvent);
    }
    co_await RealSeconds(LingerSeconds);
}
