/*
 * Fills the testers' pages for sound, event lives, crash reports and the meta-game, and gives the
 * level, client and inventory pages their lookups and texts. A page with controls does its work in
 * CreateWidgets: labels get a text read once at that moment, while buttons hold lambdas that read
 * the tab's members and the managers later, at the press. Sound commands go either through the
 * bank manager, which may be absent, or straight to the audio wrapper. Managers that may be
 * missing are checked before they are read, so a page still opens without them and shows less. On
 * the crash page, a toggle made in CreateWidgets drives OnFrame.
 */
#include "tools/cheats/CheatTabs.h"

#include "backend/profile/CoreProgressBase.h"
#include "backend/session/SkerryServices.h"
#include "backend/signin/INetworkProviderManager.h"
#include "config/build/BuildConfig.h"
#include "content/downloads/AssetDownloadCache.h"
#include "content/levels/LevelModificationDownloader.h"
#include "core/services/CoreManagerBase.h"
#include "core/services/IUserPrefs.h"
#include "economy/chests/StarChestManager.h"
#include "economy/chests/SunChestManager.h"
#include "level/hud/LevelUI.h"
#include "level/model/CoreLevel.h"
#include "level/model/content/ILevelContentManager.h"
#include "level/presentation/audio/GlobalAudioHandler.h"
#include "level/results/winstreak/WinStreakManager.h"
#include "level/session/casual/CasualBases.h"
#include "level/session/casual/CoreLevelLoaderCasual.h"
#include "meta/events/endgame/EndGameEventManager.h"
#include "meta/events/slt/SLTLifeManager.h"
#include "meta/events/sunflower/SunflowerManager.h"
#include "meta/map/chapters/ChapterManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/crashes/CrashReportManager.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/audio/SoundbankManager.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/InputValuePopup.h"

#include "engine/base/Format.h"
#include "engine/device/Device.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>

DESCRIBE(AudioCheatTab) {
    INJECTS(m_globalAudioHandler);
    STATE(m_isAmbienceMuted, m_chapters);
}
DESCRIBE(SLTCheatTab) {
    INJECTS(m_lifeManager);
}
DESCRIBE(MetaCheatTab) {
    // Being listed here does not make a manager required: that is set by the member's type in the
    // header. Only m_levelManager is an Inject, and the rest are InjectOptional, so they need a
    // check before use.
    INJECTS(m_levelManager, m_sagaProgress, m_endGameEventManager, m_rewardManager, m_levelContentManager,
            m_levelModification, m_sunChestManager, m_starChestManager, m_chapterManager, m_winStreakManager,
            m_sunflowerManager);
    STATE(m_inventoryModified);
}
DESCRIBE(SDKsCheatTab) {
    INJECTS(m_crashReportManager);
    STATE(m_throwFakeExceptions, m_lastTime);
}
DESCRIBE(CoreCheatTab) {
    OPTIONAL_FIELDS(m_coreLevelInfoLabel);
    INJECTS(m_coreLevelManager, m_levelContentManager);
    STATE(m_inventoryModified);
}
DESCRIBE(GenericCheatTab) {
    OPTIONAL_FIELDS(m_clientInfoLabel);
    INJECTS(m_skerryServices, m_networkProviderManager, m_assetDownloadCache);
}
DESCRIBE(InventoryCheatTab) {
    OPTIONAL_FIELDS(LivesChangedEvent, m_inventoryInfoLabel, syncServer);
    INJECTS(m_inventory, m_lifeManager, m_coreManager, m_metaGameParameters);
    METHODS(UpdateInventoryInfoLabel);
}
DESCRIBE(PopupCheatTab) {
    INJECTS(m_rewardManager);
    STATE(m_popupStack);
}
DESCRIBE(OffersCheatTab) {
    INJECTS(m_offerManager, m_offerConfig, m_clientOperationManager);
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
    // This goes through the bank manager, and Start is given that manager, not the tab that asked.
    // Without a manager the press has no effect.
    WithBanks([&](SoundbankManager& banks) { banks.LoadBank(name).Start(SoundbankManager::Instance()); });
}

// Tells whether the bank manager lists the name, not whether the bank is loaded. The initial false
// is also the answer when there is no manager, so the chapter buttons then skip every chapter.
bool HasBank(const std::string& name) {
    bool has = false;
    WithBanks([&](SoundbankManager& banks) { has = std::ranges::count(banks.BankNames(), name) > 0; });
    return has;
}

// Sets the three states together, so the music heard does not depend on a track or level state
// left over from earlier play. Only the scene differs between the two buttons that call this.
void SetMusicScene(const std::string& scene) {
    Audio().SetState("Track", "theme");
    Audio().SetState("Scene", scene);
    Audio().SetState("LevelState", "None");
}

} // namespace

// The chapters of the music's plan come first, and then those of this game's chapter banks that the plan lacks. A
// chapter without a bank of its own is skipped as its banks load and unload.
void AudioCheatTab::CreateWidgets() {
    std::vector<std::string> chapters = {"ruins", "mountains", "desert", "meadows", "springs"};
    WithBanks([&chapters](SoundbankManager& banks) {
        for (const std::string& bank : banks.BankNames()) {
            // The prefix "chapter_" is 8 characters long, so "chapter_ruins" gives "ruins". The
            // loops below put the same prefix back to get the bank's name, so the two must stay in
            // step.
            if (bank.starts_with("chapter_")) chapters.push_back(bank.substr(8));
        }
    });
    for (const std::string& chapter : chapters) {
        // Keeps the first of any duplicates. With banks chapter_ruins and chapter_beach, "ruins"
        // is already there from the plan and only "beach" is added, as the sixth entry. As
        // m_chapters is a member, a second call adds no chapter twice.
        if (std::ranges::find(m_chapters, chapter) == m_chapters.end()) m_chapters.push_back(chapter);
    }
    AddButton("Disable auto-unload", [] { WithBanks([](SoundbankManager& banks) { banks.SetAutoUnload(false); }); });
    // The manager supplies only the names here, and the loading itself goes straight to the audio
    // wrapper. The Mus_Triggers and chapter_ruins buttons below load and unload through the
    // manager instead.
    AddButton("Load all soundbanks", [] {
        WithBanks([](SoundbankManager& banks) {
            for (const std::string& name : banks.BankNames())
                Audio().LoadBank(name);
        });
    });
    AddButton("Load Init bank", [] { Audio().LoadBank("Init"); });
    AddButton("Unload Init bank", [] { Audio().UnLoadBank("Init"); });
    AddButton("Unload Mus_Triggers",
              [] { WithBanks([](SoundbankManager& banks) { banks.UnloadBank("Mus_Triggers"); }); });
    AddButton("Load Mus_Triggers", [] { LoadBank("Mus_Triggers"); });
    AddButton("Load chapter_ruins", [] { LoadBank("chapter_ruins"); });
    AddButton("Unload chapter_ruins",
              [] { WithBanks([](SoundbankManager& banks) { banks.UnloadBank("chapter_ruins"); }); });
    // Captures the tab, as m_chapters is read at the press. Whether a bank exists is also asked at
    // the press, since the planned chapters are listed whether or not they have one.
    AddButton("Load chapter banks", [this] {
        for (const std::string& chapter : m_chapters) {
            if (HasBank("chapter_" + chapter)) Audio().LoadBank("chapter_" + chapter);
        }
    });
    AddButton("Unload chapter banks", [this] {
        for (const std::string& chapter : m_chapters) {
            if (HasBank("chapter_" + chapter)) Audio().UnLoadBank("chapter_" + chapter);
        }
    });
    AddButton("Toggle mute ambience", [this] {
        // The flag flips before it is sent, so the first press sends "muted" and the second
        // "None". It is the tab's own record: the mixer is not asked for its state.
        m_isAmbienceMuted = !m_isAmbienceMuted;
        Audio().SetState("MuteAmbience", m_isAmbienceMuted ? "muted" : "None");
    });
    AddButton("Stop all scene sounds", [] { Audio().PostEvent("util_stop_allSceneSounds"); });
    // Replays what is heard on the way into a level: the game state is set first, and then the
    // chapter's transition music and the interface sound are posted. The event's name is built
    // from the current chapter, so "ruins" posts mus_transition_ruins.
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
    // The count is read once, as the page is built. Lives won or lost later do not change this
    // label.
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
    // A null app stands for two cases, no manager and a manager without an app. Past the return
    // below, app is set, which proves that the manager is too, so the later lines use it without a
    // check.
    const CrashReportApp* app = m_crashReportManager ? m_crashReportManager->AppInstance() : nullptr;
    if (!app) {
        report += "The crash reports' app instance is missing: the service may not have been initialised.\n";
        if (m_crashReportManager)
            report += Format("Dependencies: {0}\n", EnumName(m_crashReportManager->DependencyStatus()));
        // Leaving here also leaves out the toggle, so without an app m_throwFakeExceptions keeps
        // its initial false and OnFrame does nothing.
        AddWideInfoLabel(report, 2, 4);
        return;
    }
    report += Format("Default app: {0}\n", app->name);
    // Not a level of its own: it is derived from the same switch as the "Crash collection enabled"
    // line further down, so the two cannot disagree.
    report += Format("Log level: {0}\n", device.CrashReportsEnabled() ? "errors and exceptions" : "none");
    report += "App instance: the device's crash log\n";
    report += Format("App name: {0}\n", app->name);
    report += Format("Dependencies: {0}\n", EnumName(m_crashReportManager->DependencyStatus()));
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
    // Unscaled time keeps the pace the same when the game is slowed or paused. The sum must pass 1
    // second: with frames of 0.3 s it reaches 1.2 on the fourth, which logs, and then starts again
    // from 0 without carrying the 0.2 over. Switching the toggle off keeps the sum reached so far.
    m_lastTime += Time::UnscaledDelta();
    if (m_lastTime <= 1) return;
    // The exception is built and handed to the logger, never thrown, so the frame carries on and
    // the timer below is reset.
    CrashReportManager::LogException(std::runtime_error("This is a test exception."));
    m_lastTime = 0;
}

void MetaCheatTab::CreateWidgets() {
    // Must come before the label is made, as GetInfoLabelContent uses m_oneTapLevel to choose
    // between the "Current" and the "Last" lines.
    m_oneTapLevel = Scenes::FindComponent<CoreLevelBase>();
    m_coreLevelInfoLabel = AddWideInfoLabel(GetInfoLabelContent(), 2, 6);
}

// Builds the whole report as one text. The four managers checked first are a precondition for any
// of it, and the level, saga and event managers are then used without further checks. Each of the
// others is checked where it is read.
std::string MetaCheatTab::GetInfoLabelContent() const {
    if (!m_levelManager || !m_sagaProgress || !m_endGameEventManager || !m_rewardManager)
        return "MISSING REFERENCES TO MANAGERS";
    const CommonCore::CoreManagerBase& levels = *m_levelManager;
    std::string text;
    // Both branches read the same number and path. Only the wording differs, as without a level in
    // the scene they describe the one played before, and the level type is then left out.
    if (m_oneTapLevel) {
        text += Format("Current Level Type: {0}\n", EnumName(levels.LevelType()));
        text += Format("Current Level Number: {0}\n", levels.LastLoadedLevelNumber());
        text += Format("Current Level Loaded: {0}\n", AnalyticsManager::LastLoadedLevelPath());
    } else {
        text += Format("Last Level Number: {0}\n", levels.LastLoadedLevelNumber());
        text += Format("Last Level Played: {0}\n", AnalyticsManager::LastLoadedLevelPath());
    }
    const auto& content = levels.CoreLevelLoader().CurrentLevelContent();
    text += Format("Level Content Source: {0}\n", content ? EnumName(content->ContentType()) : "");
    text += Format("Level Pack Tag: {0}\n", m_levelContentManager ? m_levelContentManager->LevelPackTag() : "");
    // Two things can be absent, the downloader and the balancer it holds. Either way the tag is
    // printed empty and the line stays.
    const auto balancer = m_levelModification ? m_levelModification->LevelBalancer().Value() : nullptr;
    text += Format("LevelModifications Tag: {0}\n", balancer ? balancer->levelTag : "");
    text += Format("Current Saga Level Number: {0}\n", m_sagaProgress->CurrentSagaLevel());
    text += Format("Available Levels: {0}\n", levels.TotalLevelCount());
    text += Format("Player suns (xp): {0}\n", m_sagaProgress->PlayerXp());
    // Without its manager a chest's whole block is left out, and so is the chapters' block below.
    // The win streak and the sunflower day print 0 instead, so a 0 there can also mean that the
    // manager is absent.
    if (m_sunChestManager) {
        text += Format("First coin threshold: {0}\n", m_sunChestManager->GetFirstCoinXpThreshold());
        text += Format("Second coin threshold: {0}\n", m_sunChestManager->GetSecondCoinXpThreshold());
        text += Format("Sun chest reward index: {0}\n", m_sunChestManager->GetRewardProgress().RewardIndex());
    }
    if (m_starChestManager) {
        text += Format("Star chest reward index: {0}\n", m_starChestManager->GetRewardProgress().RewardIndex());
        text += Format("Star amount: {0}\n", m_starChestManager->CurrentStarAmount());
    }
    if (m_chapterManager) {
        // Read once, so that the chapter and the episode are worked out from the same amount that
        // is printed.
        const int snippets = m_chapterManager->CurrentSnippetAmount();
        text += Format("Snippet amount: {0}\n", snippets);
        text += Format("Chapter index: {0}\n", m_chapterManager->GetChapterIndexBySnippetAmount(snippets));
        text += Format("Episode index: {0}\n", m_chapterManager->GetEpisodeIndexBySnippetAmount(snippets));
    }
    EndGameEventManager& endGame = *m_endGameEventManager;
    // The level requirement and the next level index are read only while an event runs. The cached
    // maximum is printed in both branches.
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

// The popup always opens on the value that the button was made with, as its label may have changed since.
Ref<Button> MetaCheatTab::AddFloatValueButton(const std::string& name, const std::string& key, float defaultValue) {
    const float value = m_userPrefs->GetFloat(key, defaultValue);
    // The click handler needs the button to relabel it, but is created before AddButton returns
    // that button. Both therefore share this box, which is filled by the assignment below, before
    // any press can read it.
    const auto self = std::make_shared<Ref<Button>>();
    *self = AddButton(Format("{0} {1:F2}", name, value), [this, self, name, key, value] {
        const Ref<InputValuePopup> popup = PopupHost::Show<InputValuePopup>();
        if (!popup) return;
        popup->Setup(Format("{0:F2}", value));
        popup->onClose.push_back({this, [this, popup, self, name, key] {
                                      if (!popup) return;
                                      const std::string text = popup->GetValue();
                                      float entered = 0;
                                      const auto [end, error] =
                                          std::from_chars(text.data(), text.data() + text.size(), entered);
                                      // The entry counts only if the whole text is one number that
                                      // fits a float. "2.5" is stored; "2.5x" stops early, " 2"
                                      // fails on the space, "1e60" is out of range, and each of
                                      // these leaves the preference and the label alone.
                                      if (text.empty() || error != std::errc() || end != text.data() + text.size())
                                          return;
                                      m_userPrefs->SetFloat(key, entered);
                                      // The preference is already written by now, so it is kept
                                      // even if the button is gone when the popup closes.
                                      if (*self)
                                          SetLabel(*(*self)->GetSceneObject(), Format("{0} {1:F2}", name, entered));
                                  }});
    });
    return *self;
}

// Works as AddFloatValueButton does, with the same shared box for the button, but takes any text
// that is not empty. An empty string therefore cannot be stored through this button.
Ref<Button> MetaCheatTab::AddStringValueButton(const std::string& name, const std::string& key,
                                               const std::string& defaultValue) {
    const std::string value = m_userPrefs->GetString(key, defaultValue);
    const auto self = std::make_shared<Ref<Button>>();
    *self = AddButton(name + " " + value, [this, self, name, key, value] {
        const Ref<InputValuePopup> popup = PopupHost::Show<InputValuePopup>();
        if (!popup) return;
        popup->Setup(value);
        popup->onClose.push_back({this, [this, popup, self, name, key] {
                                      if (!popup) return;
                                      // A cancel empties the popup's text, and leaves the preference as it was.
                                      const std::string text = popup->GetValue();
                                      if (text.empty()) return;
                                      m_userPrefs->SetString(key, text);
                                      if (*self) SetLabel(*(*self)->GetSceneObject(), name + " " + text);
                                  }});
    });
    return *self;
}

Ref<LevelUI> CoreCheatTab::UI() {
    // Searches the scene only while nothing is held, so a search that finds no HUD is repeated at
    // the next call.
    if (!m_ui) m_ui = Scenes::FindComponent<LevelUI>();
    return m_ui;
}

Ref<CoreLevel> CoreCheatTab::CoreLevel() {
    // The leading colons are needed: inside this class the plain name CoreLevel means this method,
    // not the level's type.
    if (!m_coreLevel) m_coreLevel = Scenes::FindComponent<::CoreLevel>();
    return m_coreLevel;
}

Ref<ICoreCheatManager> CoreCheatTab::CoreCheatManager() {
    const Ref<::CoreLevel> level = CoreLevel();
    // Asked of the level again at each call, unlike the level itself, so the member never keeps
    // the cheats of a level that is gone: with no level it becomes null.
    m_coreCheatManager = level ? level->CoreCheatManager() : nullptr;
    return m_coreCheatManager;
}

Ref<BiomeManager> CoreCheatTab::BiomeManager() {
    const Ref<::CoreLevel> level = CoreLevel();
    // Not kept in a member. Callers must expect null when the scene has no level.
    return level ? level->BiomeManager() : nullptr;
}

std::string GenericCheatTab::GetClientInfoLabelContent() const {
    std::string text;
    if (m_skerryServices && m_skerryServices->IsLoggedIn()) {
        text += Format("Skerry.AccountID: {0}\n", m_skerryServices->GetAccountId());
        if (m_networkProviderManager) {
            const INetworkProviderManager& provider = *m_networkProviderManager;
            // The game server is no sign-in network, and has no name on the wire.
            std::string name = "Gameserver";
            if (provider.Provider() != Skerry::NetworkProvider::ProviderGameserver)
                name = Skerry::NetworkName(provider.Provider());
            // The arguments are numbered, not taken in order: {1} is the name and {0} the
            // connection, so swapping them here would swap them in the text.
            text += Format("Network provider {1} connected: {0}\n", provider.Connected(), name);
        }
    } else {
        text += "Not logged in to Skerry\n";
    }
    // Prints false both when consent was not given and when there is no download cache to ask.
    text += Format("Has consent: {0}\n", m_assetDownloadCache && m_assetDownloadCache->DownloadConsent());
    text += Format("Build.BundleID: {0}\n", BuildConfig::BundleIdentifier());
    text += Format("Build.Version: {0}\n", BuildConfig::BuildVersion());
    text += Format("Build.Revision: {0}\n", BuildConfig::SvnRevision());
    text += Format("Build.Environment: {0}\n", BuildConfig::Environment());
    text += Format("Build.Analytics: {0}\n", BuildConfig::EnableAnalytics());
    return text;
}

std::string InventoryCheatTab::GetInventoryInfoLabelContent() const {
    return "Can't show inventory";
}

void InventoryCheatTab::UpdateInventoryInfoLabel() {
    // Without a label there is nothing to update, so the call is harmless before one is set.
    if (m_inventoryInfoLabel) m_inventoryInfoLabel->SetText(GetInventoryInfoLabelContent());
}
