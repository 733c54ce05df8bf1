#include "level/hud/UIBirdCounterWarning.h"

#include "engine/animation/clip/ClipPlayer.h"
#include "engine/async/Tween.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"

DESCRIBE(UIBirdCounterWarning) {
    FIELDS(birdCounterWarningTemplate, warningStayTime, startingColor, endColor);
    METHODS(FlashWarning);
}

namespace {

// The colour shifts and then fades: each from that share of the time on, at that rate a second.
constexpr float ShiftStart = 0.2f;
constexpr float ShiftRate = 2;
constexpr float FadeStart = 0.8f;
constexpr float FadeRate = 3;

} // namespace

void UIBirdCounterWarning::FlashWarning(const std::string& message) {
    const Ref<Label> text = birdCounterWarningTemplate->GetComponent<Label>();
    text->SetText(message);
    text->SetColor(startingColor);
    birdCounterWarningTemplate->SetActive(true);
    birdCounterWarningTemplate->GetComponent<ClipPlayer>()->Play();
    m_flash =
        Tween::Value(this, 0, warningStayTime, warningStayTime, [=, this](float seconds) {
            const Color color =
                Color::Lerp(startingColor, endColor, (seconds - ShiftStart * warningStayTime) * ShiftRate);
            text->SetColor(color.WithAlpha(1 - Math::Clamp01((seconds - FadeStart * warningStayTime) * FadeRate)));
        }).OnComplete([this] { birdCounterWarningTemplate->SetActive(false); });
}
