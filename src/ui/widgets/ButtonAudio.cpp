/*
 * Posts a sound on a click, unless another click was let through a moment ago or the control is
 * locked in a popup. AudioEvent turns the authored kind into an event name, and IsLockedInPopup
 * looks at the control and the popup around it. The time of each click that passes both tests is
 * kept for the next one.
 */
#include "ui/widgets/ButtonAudio.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Selectable.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/popups/Popup.h"

DESCRIBE(ButtonAudio) {
    FIELDS(buttonSound, m_buttonSoundCooldownSec);
    FIELD(m_customEvent).Sound();
}

void ButtonAudio::OnPointerClick(const PointerEvent&) {
    // The first click has no stored time and so is not held back. With a cooldown of 0.1, after a
    // click at 10.00 one at 10.05 is dropped without prolonging the wait, and one at 10.11 passes.
    const bool isCoolingDown =
        m_lastTimeButtonPlayed && Time::RealNow() - *m_lastTimeButtonPlayed < m_buttonSoundCooldownSec;
    if (isCoolingDown || IsLockedInPopup()) {
        return;
    }
    // A custom kind without an event name posts nothing, but still starts the cooldown.
    if (const std::string event = AudioEvent(); !event.empty()) {
        AudioWrapper::Instance().PostEvent(event);
    }
    m_lastTimeButtonPlayed = Time::RealNow();
}

// A button that has just closed its popup is switched off too, but is still heard.
bool ButtonAudio::IsLockedInPopup() const {
    const Ref<Selectable> control = GetComponent<Selectable>();
    const Ref<UI::Popup> popup = GetComponentInParent<UI::Popup>();
    // Every part must hold, so a disabled control outside a popup is still heard.
    return control && !control->IsInteractable() && popup && !popup->IsDissappearing();
}

std::string ButtonAudio::AudioEvent() const {
    switch (buttonSound) {
        case ButtonSound::Select: return "ui_gen_button_select";
        case ButtonSound::Back: return "ui_gen_button_back";
        case ButtonSound::ClaimReward: return "ui_gen_reward_claim";
        case ButtonSound::SelectMini: return "ui_gen_button_select_mini";
        case ButtonSound::SelectMiniAndPopupOpen: return "ui_gen_button_selectandopen";
        case ButtonSound::Invalid: return "ui_gen_button_invalid";
        // Leaves the switch for the authored name below.
        case ButtonSound::Custom: break;
    }
    return m_customEvent;
}
