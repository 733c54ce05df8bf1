#pragma once

#include "engine/async/Subscription.h"
#include "ui/popups/Popup.h"

class Button;
class CoreLevel;
class ICoreCheatManager;

// Restarts, wins, loses or skips a checkpoint of the level being played, through the level's own cheats. It closes
// when the map loads.
class IngameCheatPopup : public UI::Popup {
    DESCRIBED(IngameCheatPopup, UI::Popup)

public:
    void Init(const ContentTable& content) override;
    void Close() override;

    // Found in the open scenes on first use, and again once it is gone.
    Ref<::CoreLevel> CoreLevel();
    // None without a level.
    Ref<ICoreCheatManager> CoreCheatManager();

private:
    // Runs the cheat when there is a level and it has cheats.
    void WithCheats(void (*cheat)(ICoreCheatManager&, ::CoreLevel&));

    Ref<Button> m_restartButton;
    Ref<Button> m_winButton;
    Ref<Button> m_loseButton;
    Ref<Button> m_nextCheckpointButton;
    Ref<::CoreLevel> m_coreLevel;
    SubscriptionBag m_disposables;
};
