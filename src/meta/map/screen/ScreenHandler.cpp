/*
 * Keeps the last shown level type in the user preferences and announces changes to it. Three
 * events feed UpdateScreens, and OnStart forces a pass so that the stored type is announced
 * although it has not changed.
 */
#include "meta/map/screen/ScreenHandler.h"

#include "core/events/EventManager.h"
#include "core/events/records/MapEvents.h"
#include "core/services/IUserPrefs.h"
#include "engine/reflect/Describe.h"

DESCRIBE(ScreenHandler) {
    INJECTS(m_userPrefs);
}

LevelType ScreenHandler::LastPlayScreenShowed() const {
    // Saved as the enum's integer, so renumbering LevelType would change the meaning of stored
    // values.
    return static_cast<LevelType>(m_userPrefs->GetInt(LAST_SCREEN_SHOWN_KEY));
}

void ScreenHandler::SetLastPlayScreenShowed(LevelType levelType) {
    m_userPrefs->SetInt(LAST_SCREEN_SHOWN_KEY, static_cast<int>(levelType));
}

void ScreenHandler::UpdateScreens(LevelType levelType, bool force) {
    if (!force && levelType == LastPlayScreenShowed()) return;
    // Stored before the event goes out, so a handler that reads LastPlayScreenShowed gets the new
    // type.
    SetLastPlayScreenShowed(levelType);
    EventManager::Send(Event_UpdateMetaScreen(levelType));
}

void ScreenHandler::OnAwake() {
    EventManager::Connect<Event_LevelTypeUpdated>(
        this, [this](const Event_LevelTypeUpdated& event) { UpdateScreens(event.LevelType); });
    EventManager::Connect<Event_EndGameEventStarted>(this, [this] { UpdateScreens(LevelType::EndGameEvent); });
    EventManager::Connect<Event_EndGameEventEnded>(this, [this] { UpdateScreens(LevelType::Saga); });
}
