#pragma once

#include "tools/cheats/CheatPopup.h"

#include <string>
#include <vector>

class ChapterManager;
class CoreLevelBase;
class CoreProgressBase;
class EndGameEventManager;
class GlobalAudioHandler;
class ISunflowerManager;
class LevelModificationDownloader;
class RewardManager;
class SLTLifeManager;
class StarChestManager;
class SunChestManager;
class WinStreakManager;

// The sound banks, the music and the mixer's states, to hear a bank or a track on demand.
class AudioCheatTab : public BaseCheatTab {
    DESCRIBED(AudioCheatTab, BaseCheatTab)

public:
    void CreateWidgets() override;

private:
    Inject<GlobalAudioHandler> m_globalAudioHandler;
    bool m_isAmbienceMuted = false;
    std::vector<std::string> m_chapters;
};

// The lives of the event that replays the saga's levels.
class SLTCheatTab : public BaseCheatTab {
    DESCRIBED(SLTCheatTab, BaseCheatTab)

public:
    void CreateWidgets() override;

private:
    Inject<SLTLifeManager> m_lifeManager;
    Ref<Label> m_infoLabel;
};

// What the crash-reporting service was told, and a switch that sends it a test exception every second.
class SDKsCheatTab : public BaseCheatTab {
    DESCRIBED(SDKsCheatTab, BaseCheatTab)

public:
    void CreateWidgets() override;
    void AddCrashReportAppReport();

private:
    void OnFrame() override;

    bool m_throwFakeExceptions = false;
    float m_lastTime = 0;
};

// Where the player stands in the meta-game: the level last played, the saga, the chests, the chapters and the events.
class MetaCheatTab : public BaseCheatTab {
    DESCRIBED(MetaCheatTab, BaseCheatTab)

public:
    void CreateWidgets() override;
    std::string GetInfoLabelContent() const;

private:
    Inject<CommonCore::CoreManagerBase> m_levelManager;
    InjectOptional<CoreProgressBase> m_sagaProgress;
    InjectOptional<EndGameEventManager> m_endGameEventManager;
    InjectOptional<RewardManager> m_rewardManager;
    InjectOptional<ILevelContentManager> m_levelContentManager;
    InjectOptional<LevelModificationDownloader> m_levelModification;
    InjectOptional<SunChestManager> m_sunChestManager;
    InjectOptional<StarChestManager> m_starChestManager;
    InjectOptional<ChapterManager> m_chapterManager;
    InjectOptional<WinStreakManager> m_winStreakManager;
    InjectOptional<ISunflowerManager> m_sunflowerManager;
    Ref<CoreLevelBase> m_oneTapLevel;
    Ref<Label> m_coreLevelInfoLabel;
};
