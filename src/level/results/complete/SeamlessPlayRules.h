#pragma once

#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

class ILevelChapters;
class CoreLevelManager;
class CoreProgressBase;
class IEndGameEventManager;
class IEventManager;
class IPlayerCommController;
class IUserPrefs;
class IWinStreakManager;
class Inventory;
class MetaGameParameters;
class PreLevelExtraBirdManager;
class IRaceEventManager;
class ShowSignInPopupManager;
class ITeamVsTeamEventManager;
class IPowerUpUnlocks;
class VideoAdChestManager;

namespace CommonCore {
class CoreManagerBase;
}

// Decides after a win whether the map may be skipped: not when it has anything to show. `level` is the level to come.
class SeamlessPlayRules : public Object {
    DESCRIBED(SeamlessPlayRules, Object)

public:
    // Followed by an event's name, a flag in the save file.
    static constexpr const char* EVENT_SEEN_BEFORE = "event_seen_before";

    bool CanContinueToNextLevel() const;
    // So that a new event stops only the first win that meets it.
    void MarkEventsAsSeen() const;

private:
    bool HasRewardWaiting() const;
    bool HasUnlockWaiting(int level) const;
    bool HasExtraBirdTutorial(int level) const;
    bool HasMessageWaiting(int level) const;
    bool PlayedAllLevels(int level) const;
    bool ChapterChanges(int level) const;
    bool NeedsToCheckDownloadConsent(int level) const;
    bool HasEventNews() const;
    bool HasNewEvent() const { return !UnseenEventKeys().empty(); }
    bool HasFinishedRaceEventRally() const;
    // The flags of the events that the player should take part in and has not seen.
    std::vector<std::string> UnseenEventKeys() const;

    Inject<Inventory> m_inventory;
    Inject<IPowerUpUnlocks> m_powerUpManager;
    Inject<IUserPrefs> m_userPrefs;
    InjectAll<IEventManager> m_eventManagers;
    Inject<IPlayerCommController> m_playerComm;
    Inject<ILevelChapters> m_chapterManager;
    Inject<ShowSignInPopupManager> m_signInPopupManger;
    Inject<PreLevelExtraBirdManager> m_preLevelExtraBirdManager;
    Inject<VideoAdChestManager> m_videoAdChestManager;
    Inject<IRaceEventManager> m_raceEventManager;
    Inject<IEndGameEventManager> m_endGameEventManager;
    Inject<ITeamVsTeamEventManager> m_tvtEventManager;
    Inject<IWinStreakManager> m_winStreakManager;
    Inject<MetaGameParameters> m_parameters;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<CoreLevelManager> m_coreLevelManager;
    Inject<CommonCore::CoreManagerBase> m_coreManager;
};
