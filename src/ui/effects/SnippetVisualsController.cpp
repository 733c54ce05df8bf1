/*
 * Takes a map picture from silhouette to full colour. Init must come first, since the other steps
 * use the image and settings it stores; ResetAlpha then puts on the reveal material, and
 * RevealSnippetFadeIn starts the timed Reveal unless it has already been completed.
 */
#include "ui/effects/SnippetVisualsController.h"

#include "engine/animation/clip/ClipPlayer.h"
#include "engine/async/Tween.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"

namespace {

constexpr float SilhouetteHoldSeconds = 0.25f;

} // namespace

DESCRIBE(SnippetVisualsController) {
    OPTIONAL_FIELDS(m_scaleAnimation);
    STATE(m_revealed);
}

void SnippetVisualsController::Init(const SnippetRevealSettings& settings) {
    m_settings = settings;
    m_image = GetComponent<Image>();
    m_image->SetMaterial(settings.DefaultMaterial);
    m_image->SetColor(settings.SilhouetteColor.WithAlpha(1));
    if (!m_scaleAnimation) {
        m_scaleAnimation = GetComponent<ClipPlayer>();
    }
}

void SnippetVisualsController::ResetAlpha() {
    m_image->SetMaterial(m_settings.RevealMaterial);
    m_image->SetColor(m_settings.SilhouetteColor);
}

void SnippetVisualsController::RevealSnippetFadeIn() {
    if (!m_revealed) {
        StartRoutine(Reveal());
    }
}

Routine SnippetVisualsController::Reveal() {
    // At 0 the reveal material shows the silhouette, so the fade-in gives away no colour.
    m_settings.RevealMaterial->SetFloat("_Reveal", 0);
    co_await Tween::Value(this, 0, 1, m_settings.AlphaFadeInDuration,
                          [this](float alpha) { m_image->SetAlpha(alpha); });
    co_await Seconds(SilhouetteHoldSeconds);

    // Neither the clip nor the particles are waited for, so both run alongside the colour change.
    // With the default durations the whole reveal takes about 1.5 + 0.25 + 1.5 = 3.25 seconds.
    if (m_scaleAnimation) {
        m_scaleAnimation->Play("RevealSnippet");
    }
    if (m_settings.UnlockParticles) {
        Instantiate(m_settings.UnlockParticles.Get(), GetTransform()->Position(), 0, GetTransform()->Parent());
    }
    m_image->SetMaterial(m_settings.RevealMaterial);
    co_await Tween::Value(this, 0, 1, m_settings.ColorFadeOutDuration,
                          [this](float reveal) { m_settings.RevealMaterial->SetFloat("_Reveal", reveal); });
    m_image->SetMaterial(m_settings.DefaultMaterial);
    m_revealed = true;
}
