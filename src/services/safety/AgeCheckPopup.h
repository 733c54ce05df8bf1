#pragma once

#include <optional>

#include "backend/kit/Consents.h"
#include "engine/async/ReactiveValue.h"
#include "engine/async/Task.h"
#include "engine/base/Ref.h"
#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class ClipPlayer;
class ISkerryServices;
class Label;
class LocalizedRichText;
class Slider;

// Asks a new player for their age on a slider, before the game starts. The backend derives from the answer what the
// player may be asked and offered.
class AgeCheckPopup : public UI::Popup {
    DESCRIBED(AgeCheckPopup, UI::Popup)

public:
    static constexpr int POPUP_VERSION = 0;

    // Shows the popup and ends when the backend has been told, or has failed to be.
    static Routine AgeCheckFlow(Ref<ISkerryServices> services);

    void Close() override;
    void BackButtonPress() override {}
    // 0 until the player has answered.
    const ReactiveValue<int>& Age() const { return m_age; }
    void SetDependencies(Ref<ISkerryServices> services);

private:
    void OnStart() override;
    void OnAppeared() override;
    void OnSliderChanged(int value);
    int SliderAge() const;

    Ref<LocalizedRichText> m_titleText;
    Ref<LocalizedRichText> m_bodyText;
    Ref<Label> m_yearsNumber;
    Ref<LocalizedRichText> m_yearsText;
    Ref<LocalizedRichText> m_buttonText;
    // Lies over the continue button while the age is 0.
    Ref<Button> m_buttonBlocker;
    Ref<Button> m_button;
    Ref<Slider> m_slider;
    Ref<ClipPlayer> m_sliderHighlightAnimation;
    // Seconds before the slider first wiggles.
    float m_sliderHighlightAfterSeconds = 1.5f;

    ReactiveValue<int> m_age{0};
    std::optional<Skerry::Consents::Consent> m_ageCheckConsent;
    Inject<ISkerryServices> m_skerryServices;
};
