/*
 * Sends the popup's sounds as requests over the bus, where UIAudioHandler gives them their full
 * names, but sets the mixer state directly on the wrapper. PopupClose is the counterpart of
 * PopupOpen.
 */
#include "level/presentation/audio/PopupAudio.h"

#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "engine/reflect/Describe.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(PopupAudio) {
    FIELDS(m_togglePopupOpenSound, m_togglePopupCloseSound, m_customPopupAudioID, m_popupAudioState,
           m_popupAudioStateGroup);
    FIELD(m_popupCharacterVO).Sound();
    METHODS(PopupOpen, PopupClose);
}

void PopupAudio::PopupOpen() {
    if (m_togglePopupOpenSound) EventManager::Send(Event_UIAudio_Popup("open", m_customPopupAudioID));
    if (!m_popupAudioStateGroup.empty()) AudioWrapper::Instance().SetState(m_popupAudioStateGroup, m_popupAudioState);
    if (!m_popupCharacterVO.empty()) EventManager::Send(Event_UIAudio_Custom(m_popupCharacterVO));
}

void PopupAudio::PopupClose() {
    if (m_togglePopupCloseSound) EventManager::Send(Event_UIAudio_Popup("close", m_customPopupAudioID));
    // "None" releases the group, so that the state does not outlast the popup.
    if (!m_popupAudioState.empty()) AudioWrapper::Instance().SetState(m_popupAudioStateGroup, "None");
}
