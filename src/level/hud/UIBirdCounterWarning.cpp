/*
 * Shows a warning for a set time, in three steps: still, shifting colour, fading. FlashWarning
 * resets the state, shows the text and chains delayed calls that only raise flags; OnFrame does
 * the colouring for as long as the flags are up. ResetWarning both prepares a new flash and ends
 * the old one.
 */
#include "level/hud/UIBirdCounterWarning.h"

#include "engine/animation/clip/ClipPlayer.h"
#include "engine/async/Tween.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/text/Label.h"

DESCRIBE(UIBirdCounterWarning) {
    FIELDS(birdCounterWarningTemplate, warningStayTime, startingColor, endColor);
    STATE(colorIsShifting, colorIsFading, colorLerper, alphaLerper);
    METHODS(FlashWarning);
}

namespace {

// The warning stands still, shifts its colour and then fades: these shares of its time.
constexpr float StillShare = 0.2f;
constexpr float ShiftShare = 0.6f;
constexpr float FadeShare = 0.2f;
// Per second of the shift and of the fade.
constexpr float ShiftRate = 2;
constexpr float FadeRate = 3;

} // namespace

void UIBirdCounterWarning::OnStart() {
    warningText = birdCounterWarningTemplate->GetComponent<Label>();
    birdCounterWarningTemplate->SetActive(false);
}

void UIBirdCounterWarning::FlashWarning(const std::string& message) {
    // A call may come before OnStart, and ResetWarning needs the label.
    if (!warningText) warningText = birdCounterWarningTemplate->GetComponent<Label>();
    // The earlier warning's pending calls would otherwise recolour or hide this one too soon.
    Tween::CancelAll(this);
    ResetWarning();
    birdCounterWarningTemplate->SetActive(true);
    warningText->SetText(message);
    birdCounterWarningTemplate->GetComponent<ClipPlayer>()->Play();
    // With a stay of 1.5 seconds the shift starts at 0.3, the fade at 1.2, and the warning is
    // hidden at 1.5. Each delay counts from the end of the one before it.
    const Tween shift = Tween::DelayedCall(this, StillShare * warningStayTime, [this] { colorIsShifting = true; });
    const Tween fade =
        Tween::DelayedCall(this, ShiftShare * warningStayTime, [this] { colorIsFading = true; }).After(shift);
    Tween::DelayedCall(this, FadeShare * warningStayTime, [this] { ResetWarning(); }).After(fade);
}

void UIBirdCounterWarning::OnFrame() {
    if (!warningText) return;
    if (colorIsShifting) {
        // The end colour is reached after half a second; the clamp then holds it for the rest of
        // the time.
        colorLerper += ShiftRate * Time::Delta();
        warningText->SetColor(Color::Lerp(startingColor, endColor, Math::Clamp01(colorLerper)));
    }
    // Must follow the shift, which is still on during the fade and writes the whole colour, alpha
    // included. In the other order it would undo the fade each frame.
    if (colorIsFading) {
        alphaLerper += FadeRate * Time::Delta();
        warningText->SetColor(warningText->GetColor().WithAlpha(1 - Math::Clamp01(alphaLerper)));
    }
}

void UIBirdCounterWarning::ResetWarning() {
    colorIsShifting = false;
    colorIsFading = false;
    colorLerper = 0;
    alphaLerper = 0;
    warningText->SetColor(startingColor);
    birdCounterWarningTemplate->SetActive(false);
}
