#pragma once

#include "core/util/rules/LevelType.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class IUserPrefs;

// Decides whether the map shows its saga layout or its end-game layout, and remembers that for the next visit.
class ScreenHandler : public Behaviour {
    DESCRIBED(ScreenHandler, Behaviour)

public:
    static constexpr const char* LAST_SCREEN_SHOWN_KEY = "LastScreenShown";

    LevelType LastPlayScreenShowed() const;
    void SetLastPlayScreenShowed(LevelType levelType);
    // Sends Event_UpdateMetaScreen if that is a change, or is forced.
    void UpdateScreens(LevelType levelType, bool force = false);

private:
    void OnAwake() override;
    void OnStart() override { UpdateScreens(LastPlayScreenShowed(), true); }

    Inject<IUserPrefs> m_userPrefs;
};
