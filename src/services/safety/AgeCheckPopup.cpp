/*
 * Shows the age popup, waits for an answer and passes it to the backend. AgeCheckFlow drives it:
 * it waits on Age() for the first value above 0, which the continue button sets from the slider. A
 * change of the slider runs OnSliderChanged, which refreshes the text and decides whether the
 * button or the blocker over it takes taps.
 */
#include "services/safety/AgeCheckPopup.h"

#include "backend/session/ISkerryServices.h"
#include "backend/session/SkerryServices.h"
#include "core/util/logging/Debug.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

#include "engine/animation/clip/ClipPlayer.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"

#include <cmath>
#include <string>

DESCRIBE(AgeCheckPopup) {
    FIELDS(m_titleText, m_bodyText, m_yearsNumber, m_yearsText, m_buttonText, m_buttonBlocker, m_button, m_slider,
           m_sliderHighlightAnimation, m_sliderHighlightAfterSeconds);
    INJECTS(m_skerryServices);
    STATE(m_age);
}

namespace {

constexpr const char* WiggleAnimation = "AgeCheckSliderWiggle";

void SendAnalytics(const char* name) {
    AnalyticsManager::SendAnalyticEvent(name, {{"popup_version", std::to_string(AgeCheckPopup::POPUP_VERSION)}});
}

} // namespace

Routine AgeCheckPopup::AgeCheckFlow(Ref<ISkerryServices> services) {
    const Ref<AgeCheckPopup> popup = PopupHost::Show<AgeCheckPopup>();
    popup->SetDependencies(services);
    const int age = co_await popup->Age().Filter([](int value) { return value > 0; }).First();
    popup->Close();
    if (age <= 0) {
        Debug::LogError("AgeCheckPopup closed without setting age.");
        co_return;
    }
    // A network error passes in silence and any other consent error is logged. Either way the
    // routine ends normally, so a caller can't tell from it whether the age arrived.
    try {
        co_await services->SetPlayerAgeAsObservable(age);
    } catch (const SkerryServices::SkerryConsentException& error) {
        if (error.ErrorCode != Skerry::Consents::ErrorCode::NetworkError)
            Debug::LogErrorFormat("Failed to set player age with error code {0} and message '{1}'", error.ErrorCode,
                                  error.what());
    }
}

void AgeCheckPopup::SetDependencies(Ref<ISkerryServices> services) {
    if (services) m_ageCheckConsent = services->AgeCheckConsent();
}

void AgeCheckPopup::OnStart() {
    Super::OnStart();
    // A consent given through SetDependencies before this point wins over that of the injected
    // services.
    if (!m_ageCheckConsent && m_skerryServices) m_ageCheckConsent = m_skerryServices->AgeCheckConsent();
    if (m_ageCheckConsent) {
        const std::pair<const char*, Ref<LocalizedRichText>> sections[] = {
            {"title", m_titleText}, {"body", m_bodyText}, {"answer-continue", m_buttonText}, {"years", m_yearsText}};
        for (const auto& [id, label] : sections) {
            if (const auto* section = m_ageCheckConsent->FindSection(id)) {
                label->SetText({});
                // The section's text is shown as it is, through the base class, instead of being
                // taken for a localisation key.
                label->Label::SetText(section->Text);
            }
        }
    }
    m_slider->ValueChanged().Add(this, [this] { OnSliderChanged(SliderAge()); });
    // The handler has only just been added, so the state for the slider's starting value is set by
    // hand.
    OnSliderChanged(SliderAge());

    After(this, RealSeconds(m_sliderHighlightAfterSeconds),
          [this] { m_sliderHighlightAnimation->Play(WiggleAnimation); });
    m_buttonBlocker->OnClick().Add(this, [this] { m_sliderHighlightAnimation->Play(WiggleAnimation); });
    m_button->OnClick().Add(this, [this] { m_age.SetValue(SliderAge()); });
}

// Drops the fraction: 17.9 is 17, and 0.8 is still 0, which keeps the button off.
int AgeCheckPopup::SliderAge() const {
    return static_cast<int>(std::trunc(m_slider->Value()));
}

void AgeCheckPopup::OnSliderChanged(int value) {
    std::string years = std::to_string(value);
    // With a maximum of 100 the top reads "100+", yet the age handed on is 100.
    if (value == static_cast<int>(std::trunc(m_slider->MaxValue()))) years += "+";
    m_yearsNumber->SetText(years);
    // The word beside the number takes the number's form: "1 year", "2 years".
    m_yearsText->SetArgument("age", value);
    m_buttonBlocker->GetSceneObject()->SetActive(value == 0);
    m_button->SetInteractable(value > 0);
}

void AgeCheckPopup::OnAppeared() {
    Super::OnAppeared();
    // The popup's buttons come on as it appears, but this one waits for an age, also one set meanwhile.
    m_button->SetInteractable(SliderAge() > 0);
    SendAnalytics("age_check_shown");
}

void AgeCheckPopup::Close() {
    // Without this, a second call during closing would send the event twice.
    if (IsClosing()) return;
    SendAnalytics("age_check_closed");
    Super::Close();
}
