#pragma once

#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

class CoreLevel;
class CoreLevelManager;
class CoreProgressBase;
class IEndGameEventManager;
class GameEvent;
class IEventConfigurationManager;
class ILevelShop;
class InternalMailbox;
class LevelCompletePopup;
class MetaGameParameters;
class ISLTEventManager;
class SunChestManager;
class ITeamVsTeamEventManager;
class WinStreakManager;
namespace CommonCore {
class CoreManagerBase;
}

// The game manager's dealings with the meta game: the banner that announces a level, what winning or losing it is
// worth, and the ways out of a level that is won.
class LevelOutcome : public Object {
    DESCRIBED(LevelOutcome, Object)

public:
    // Whichever offers of coins, moves, lives or boosters are open.
    void CloseOffers();

    void AnnounceLevel();
    void RecordLoss();
    void RecordWin(int movesLeft);
    // `exitEvent` is raised when the player leaves for the map; it may be empty.
    void ShowResultPopup(Ref<GameEvent> exitEvent);

private:
    bool IsSeamless() const;
    void BackToMap(Ref<LevelCompletePopup> popup, Ref<GameEvent> exitEvent);
    void PlayNextLevel(Ref<LevelCompletePopup> popup);

    Inject<CoreLevel> m_coreLevel;
    Inject<CoreLevelManager> m_coreLevelManager;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<CommonCore::CoreManagerBase> m_coreManager;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<SunChestManager> m_sunChestManager;
    Inject<WinStreakManager> m_winStreakManager;
    Inject<InternalMailbox> m_mailbox;
    Inject<IEndGameEventManager> m_endGameEventManager;
    Inject<ISLTEventManager> m_sltManager;
    Inject<ITeamVsTeamEventManager> m_tvtEventManager;
    Inject<IEventConfigurationManager> m_eventConfigManager;
    Inject<ILevelShop> m_shop;

    // As it stood when the level began.
    int m_winStreakLevel = 0;
};
