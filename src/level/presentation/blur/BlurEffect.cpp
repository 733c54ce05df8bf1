/*
 * Captures the screen, blurs it in two passes through a pair of reduced render targets and shows
 * the result on a shade image. SetUp must succeed before any pass, as it creates the targets and
 * the material. BlurEffect does both passes at the end of one frame, while BlurEffectAsync leaves
 * the second to the next frame.
 */
#include "level/presentation/blur/BlurEffect.h"

#include "core/util/logging/Debug.h"
#include "core/util/routines/Routines.h"
#include "engine/async/Wait.h"
#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/RawImage.h"
#include "ui/popups/PopupHost.h"

namespace {

// The passes work on a smaller picture, which is both cheaper and softer.
constexpr int Reduction = 4;

// Each class has its own slot, so one of each can live side by side.
PerRun<Ref<ScreenBlur>> s_blurEffect;
PerRun<Ref<ScreenBlur>> s_blurEffectAsync;

Ref<RawImage> FindShadeImage() {
    const Ref<PopupHost> host = Scenes::FindComponent<PopupHost>();
    return host ? host->ShadeImage() : nullptr;
}

} // namespace

DESCRIBE(ScreenBlur) {
    FIELDS(_blurMaterial);
    OPTIONAL_FIELDS(m_outputDestination);
}

DESCRIBE(BlurEffect) {
    METHODS(ApplyBlurWithUI);
}

DESCRIBE(BlurEffectAsync) {
    METHODS(ApplyBlurWithUI, RetrieveAsyncScreenhot);
}

bool ScreenBlur::SetUp(Ref<ScreenBlur>& instance) {
    // A second component of the same class destroys its whole scene object and leaves the first in
    // charge.
    if (instance) {
        Destroy(GetSceneObject());
        return false;
    }
    instance = this;
    // Whole-number division: 1920 by 1080 becomes 480 by 270.
    const Vector2Int size(Screen::Size().x / Reduction, Screen::Size().y / Reduction);
    m_srcRt = std::make_unique<RenderTarget>(size);
    m_dstRt = std::make_unique<RenderTarget>(size);

    // The passes keep changing values, so they work on a copy. The authored values must be read
    // before SetFirstPassConstants overwrites them.
    m_material = _blurMaterial->Copy();
    m_blurSaturation = m_material->GetFloat(m_saturationId);
    m_blurBrightness = m_material->GetFloat(m_brightnessId);
    m_blurTint = m_material->GetColor(m_tintId);
    SetFirstPassConstants();
    return true;
}

void ScreenBlur::SetFirstPassConstants() {
    m_material->SetKeyword("VIGNETTE_ON", false);
    m_material->SetFloat(m_saturationId, CONST_ONE);
    m_material->SetFloat(m_brightnessId, CONST_ONE);
    m_material->SetColor(m_tintId, Color::White);
}

void ScreenBlur::RestoreAuthoredValues() {
    m_material->SetKeyword("VIGNETTE_ON", true);
    m_material->SetFloat(m_saturationId, m_blurSaturation);
    m_material->SetFloat(m_brightnessId, m_blurBrightness);
    m_material->SetColor(m_tintId, m_blurTint);
}

void ScreenBlur::FirstPass(const Texture& picture) {
    Graphics::Copy(picture, m_srcRt.get(), m_material.get());
}

void ScreenBlur::SecondPassAndShow() {
    // Tint, saturation, brightness and vignette belong to this pass alone; in both passes they
    // would be applied twice. The neutral values are put back at the end, ready for the next first
    // pass.
    RestoreAuthoredValues();
    Graphics::Copy(*m_srcRt, m_dstRt.get(), m_material.get());
    if (m_outputDestination) m_outputDestination->SetTexture(m_dstRt.get());
    SetFirstPassConstants();
}

Ref<BlurEffect> BlurEffect::Instance() {
    return RefAs<BlurEffect>(*s_blurEffect);
}

void BlurEffect::OnAwake() {
    SetUp(*s_blurEffect);
}

void BlurEffect::ApplyBlurWithUI() {
    StartRoutine(Blur());
}

Routine BlurEffect::Blur() {
    co_await EndOfFrame();
    if (!m_outputDestination) m_outputDestination = FindShadeImage();
    // Gives up before the capture, as there would be nowhere to show it.
    if (!m_outputDestination) co_return;
    // The captured texture is a temporary that is needed only until the pass has drawn it into
    // m_srcRt.
    FirstPass(Texture(Graphics::CaptureScreen()));
    SecondPassAndShow();
}

Ref<BlurEffectAsync> BlurEffectAsync::Instance() {
    return RefAs<BlurEffectAsync>(*s_blurEffectAsync);
}

void BlurEffectAsync::OnAwake() {
    SetUp(*s_blurEffectAsync);
}

void BlurEffectAsync::OnStart() {
    FindShade();
    if (m_outputDestination) m_outputDestination->SetTexture(nullptr);
}

void BlurEffectAsync::FindShade() {
    // Replaces any image assigned earlier, even with null when there is no popup host.
    m_outputDestination = FindShadeImage();
    if (!m_outputDestination) Debug::LogError("cannot find m_outputDestination object");
}

void BlurEffectAsync::ApplyBlurWithUI() {
    Routines::Run(Blur());
}

void BlurEffectAsync::RetrieveAsyncScreenhot() {
    FirstPass(Graphics::CurrentScreen());
}

Routine BlurEffectAsync::Blur() {
    co_await EndOfFrame();
    RetrieveAsyncScreenhot();
    // Between the passes m_srcRt holds the half-finished picture, so the blur appears one frame
    // after the capture.
    co_await NextFrame();
    // Looks again in case the image was absent at the start or has gone since. If it is still
    // missing, the pass runs but shows nothing.
    if (!m_outputDestination) FindShade();
    SecondPassAndShow();
}
