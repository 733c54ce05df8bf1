/*
 * Holds the authored choice of click sound and the time of the last click let through.
 */
#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/pointer/PointerEvent.h"

// Plays the click of the control beside it. Authored as its kind: "ButtonAudio": "Back".
class ButtonAudio : public Behaviour, public IClickListener {
    DESCRIBED(ButtonAudio, Behaviour)

public:
    // A new kind needs its name in ENUM_NAMES and a case in AudioEvent, or it falls back to
    // m_customEvent.
    enum class ButtonSound { Select, Back, ClaimReward, SelectMini, SelectMiniAndPopupOpen, Invalid, Custom };
    friend ENUM_NAMES(ButtonSound, Select, Back, ClaimReward, SelectMini, SelectMiniAndPopupOpen, Invalid, Custom);

    void OnPointerClick(const PointerEvent& event) override;

    ButtonSound buttonSound = ButtonSound::Select;

private:
    bool IsLockedInPopup() const;
    std::string AudioEvent() const;

    // Used for the kind Custom.
    std::string m_customEvent;
    // Counted in real time; zero turns the cooldown off.
    float m_buttonSoundCooldownSec = 0.1f;
    // Empty until a first click has been let through.
    std::optional<double> m_lastTimeButtonPlayed;
};
