#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

// A popup's sounds: for opening and closing, a mixer state that holds while it is open, and a character's voice line.
class PopupAudio : public Behaviour {
    DESCRIBED(PopupAudio, Behaviour)

public:
    void PopupOpen();
    void PopupClose();

private:
    bool m_togglePopupOpenSound = true;
    bool m_togglePopupCloseSound = true;
    // Plays this name with "_open" and "_close" in place of the common popup sounds.
    std::string m_customPopupAudioID;
    std::string m_popupAudioState;
    std::string m_popupAudioStateGroup;
    std::string m_popupCharacterVO;
};
