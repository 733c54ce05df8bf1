#include "tools/cheats/CheatTabs.h"

#include "content/levels/LevelModificationDownloader.h"
#include "level/model/content/ILevelContentManager.h"
#include "level/presentation/audio/AudioWrapper.h"
#include "level/presentation/audio/GlobalAudioHandler.h"
#include "level/presentation/audio/SoundbankManager.h"
#include "level/results/winstreak/WinStreakManager.h"
#include "level/session/CoreManagerBase.h"
#include "level/session/CoreProgressBase.h"
#include "level/session/casual/CasualBases.h"
#include "level/session/casual/CoreLevelLoaderCasual.h"
#include "meta/economy/chests/StarChestManager.h"
#include "meta/economy/chests/SunChestManager.h"
#include "meta/events/endgame/EndGameEventManager.h"
#include "meta/events/slt/SLTLifeManager.h"
#include "meta/events/sunflower/SunflowerManager.h"
#include "meta/map/chapters/ChapterManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/crashes/CrashReportManager.h"

#include "engine/base/Format.h"
#include "engine/device/Device.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <stdexcept>

DESCRIBE(AudioCheatTab) {
    INJECTS(m_globalAudioHandler);
    STATE(m_isAmbienceMuted, m_chapters);
}
DESCRIBE(SLTCheatTab) {
    INJECTS(m_lifeManager);
}
DESCRIBE(MetaCheatTab) {
    INJECTS(m_levelManager, m_sagaProgress, m_endGameEventManager, m_rewardManager, m_levelContentManager,
            m_levelModification, m_sunChestManager, m_starChestManager, m_chapterManager, m_winStreakManager,
            m_sunflowerManager);
}
DESCRIBE(SDKsCheatTab) {
    STATE(m_throwFakeExceptions, m_lastTime);
}

namespace {

IAudioWrapper& Audio() {
    return AudioWrapper::Instance();
}

// Does nothing while no scene holds the bank manager.
template <class Action>
void WithBanks(Action action) {
    if (const Ref<SoundbankManager> banks = SoundbankManager::Instance()) action(*banks);
}

void LoadBank(const std::string& name) {
    WithBanks([&](SoundbankManager& banks) { banks.LoadBank(name).Start(SoundbankManager::Instance()); });
}

void SetMusicScene(const std::string& scene) {
    Audio().SetState("Track", "theme");
    Audio().SetState("Scene", scene);
    Audio().SetState("LevelState", "None");
}

} // namespace

// The chapters and banks are this game's own: its music lives in a bank per chapter and one for the meadow event.
void AudioCheatTab::CreateWidgets() {
    for (const char* chapter : {"ruins", "beach", "snow"}) {
        if (std::ranges::find(m_chapters, chapter) == m_chapters.end()) m_chapters.emplace_back(chapter);
    }
    AddButton("Disable auto-unload", [] { WithBanks([](SoundbankManager& banks) { banks.SetAutoUnload(false); }); });
    AddButton("Load all soundbanks", [] {
        WithBanks([](SoundbankManager& banks) {
            for (const std::string& name : banks.BankNames())
                Audio().LoadBank(name);
        });
    });
    AddButton("Load Init bank", [] { Audio().LoadBank("Init"); });
    AddButton("Unload Init bank", [] { Audio().UnLoadBank("Init"); });
    AddButton("Unload event_meadow",
              [] { WithBanks([](SoundbankManager& banks) { banks.UnloadBank("event_meadow"); }); });
    AddButton("Load event_meadow", [] { LoadBank("event_meadow"); });
    AddButton("Load chapter_ruins", [] { LoadBank("chapter_ruins"); });
    AddButton("Unload chapter_ruins",
              [] { WithBanks([](SoundbankManager& banks) { banks.UnloadBank("chapter_ruins"); }); });
    AddButton("Load chapter banks", [this] {
        for (const std::string& chapter : m_chapters)
            Audio().LoadBank("chapter_" + chapter);
    });
    AddButton("Unload chapter banks", [this] {
        for (const std::string& chapter : m_chapters)
            Audio().UnLoadBank("chapter_" + chapter);
    });
    AddButton("Toggle mute ambience", [this] {
        m_isAmbienceMuted = !m_isAmbienceMuted;
        Audio().SetState("MuteAmbience", m_isAmbienceMuted ? "muted" : "None");
    });
    AddButton("Stop all scene sounds", [] { Audio().PostEvent("util_stop_allSceneSounds"); });
    AddButton("Retest Scene Trans", [this] {
        Audio().SetState("GameState", "transition");
        Audio().PostEvent("mus_transition_" + m_globalAudioHandler->GetCurrentChapter());
        Audio().PostEvent("ui_gen_transition_level_in");
    });
    AddButton("Play mus_ruins", [] { Audio().PostEvent("mus_ruins"); });
    AddButton("Play mus_beach", [] { Audio().PostEvent("mus_beach"); });
    AddButton("Set Music Scene meta", [] { SetMusicScene("meta"); });
    AddButton("Set Music Scene game", [] { SetMusicScene("game"); });
}

void SLTCheatTab::CreateWidgets() {
    m_infoLabel = AddWideInfoLabel(Format("Lives: {0}\n", m_lifeManager->Lives()), 2, 2);
}

void SDKsCheatTab::CreateWidgets() {
    AddCrashReportAppReport();
}

// The service knows the player only by a hash of the id, and the report shows no more than that.
void SDKsCheatTab::AddCrashReportAppReport() {
    IDevice& device = Device::Current();
    std::string report = "===== Crash reports =====\n";
    const std::string userId = device.CrashUserId();
    if (userId.empty()) {
        report += "The crash reports' app instance is missing: the service may not have been initialised.\n";
        AddWideInfoLabel(report, 2, 4);
        return;
    }
    report += "Default app: Slingcart\n";
    report += Format("Log level: {0}\n", device.CrashReportsEnabled() ? "errors and exceptions" : "none");
    report += "App instance: the device's crash log\n";
    report += "App name: Slingcart\n";
    report += "Options:\n";
    report += Format("\tUser: {0}\n", userId);
    report += Format("\tUsage figures: {0}\n", device.CrashAnalyticsEnabled() ? "collected" : "not collected");
    report += "\n===== Crash collection =====\n";
    report += Format("Crash collection enabled: {0}\n", device.CrashReportsEnabled());
    AddWideInfoLabel(report, 2, 4);
    AddToggle("Throw fake exceptions", false, [this](bool on) { m_throwFakeExceptions = on; });
}

void SDKsCheatTab::OnFrame() {
    if (!m_throwFakeExceptions) return;
    m_lastTime += Time::UnscaledDelta();
    if (m_lastTime <= 1) return;
    CrashReportManager::LogException(std::runtime_error("This is a test exception."));
    m_lastTime = 0;
}

void MetaCheatTab::CreateWidgets() {
    m_oneTapLevel = Scenes::FindComponent<CoreLevelBase>();
    m_coreLevelInfoLabel = AddWideInfoLabel(GetInfoLabelContent(), 2, 6);
}

// This game's chests keep no index of their next reward, so the text leaves those two lines out.
std::string MetaCheatTab::GetInfoLabelContent() const {
    if (!m_levelManager || !m_sagaProgress || !m_endGameEventManager || !m_rewardManager)
        return "MISSING REFERENCES TO MANAGERS";
    const CommonCore::CoreManagerBase& levels = *m_levelManager;
    std::string text;
    if (m_oneTapLevel) {
        text += Format("Current Level Type: {0}\n", EnumName(levels.LevelType()));
        text += Format("Current Level Number: {0}\n", levels.LastLoadedLevelNumber());
        text += Format("Current Level Loaded: {0}\n", AnalyticsManager::LastLoadedLevelPath());
    } else {
        text += Format("Last Level Number: {0}\n", levels.LastLoadedLevelNumber());
        text += Format("Last Level Played: {0}\n", AnalyticsManager::LastLoadedLevelPath());
    }
    text +=
        Format("Level Content Source: {0}\n", EnumName(levels.CoreLevelLoader().CurrentLevelContent().ContentType()));
    text += Format("Level Pack Tag: {0}\n", m_levelContentManager ? m_levelContentManager->LevelPackTag() : "");
    const auto balancer = m_levelModification ? m_levelModification->LevelBalancer().Value() : nullptr;
    text += Format("LevelModifications Tag: {0}\n", balancer ? balancer->levelTag : "");
    text += Format("Current Saga Level Number: {0}\n", m_sagaProgress->CurrentSagaLevel());
    text += Format("Available Levels: {0}\n", levels.TotalLevelCount());
    text += Format("Player suns (xp): {0}\n", m_sagaProgress->PlayerXp());
    if (m_sunChestManager) {
        text += Format("First coin threshold: {0}\n", m_sunChestManager->GetFirstCoinXpThreshold());
        text += Format("Second coin threshold: {0}\n", m_sunChestManager->GetSecondCoinXpThreshold());
    }
    if (m_starChestManager) text += Format("Star amount: {0}\n", m_starChestManager->CurrentStarAmount());
    if (m_chapterManager) {
        const int snippets = m_chapterManager->CurrentSnippetAmount();
        text += Format("Snippet amount: {0}\n", snippets);
        text += Format("Chapter index: {0}\n", m_chapterManager->GetChapterIndexBySnippetAmount(snippets));
        text += Format("Episode index: {0}\n", m_chapterManager->GetEpisodeIndexBySnippetAmount(snippets));
    }
    EndGameEventManager& endGame = *m_endGameEventManager;
    if (const auto event = endGame.GetCurrentEvent()) {
        text += Format("Brisa's challenge Id: {0}\n", event->EventId);
        text += Format("Max Saga Level: {0}\n", endGame.GetLevelRequirement());
        text += Format("Max Saga Level cached: {0}\n", endGame.GetCachedMaxSagaLevel());
        text += Format("Next Level Index: {0}\n", endGame.GetNextLevelIndex());
    } else {
        text += "Brisa's challenge Event not found\n";
        text += Format("Max Saga Level cached: {0}\n", endGame.GetCachedMaxSagaLevel());
    }
    text += Format("Current win streak level: {0}\n", m_winStreakManager ? m_winStreakManager->Level() : 0);
    text += Format("Sunflower day: {0}", m_sunflowerManager ? m_sunflowerManager->CurrentDay() : 0);
    return text;
}
