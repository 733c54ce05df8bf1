#pragma once

#include "tools/cheats/CheatPopup.h"

#include <string>
#include <vector>

class AssetDownloadCache;
class BiomeManager;
class ChapterManager;
class ClientOperationManager;
class CoreLevel;
class CoreLevelBase;
class CoreProgressBase;
class EndGameEventManager;
class GameEvent;
class GlobalAudioHandler;
class ICoreCheatManager;
class ICrashReportManager;
class INetworkProviderManager;
class Inventory;
class ISunflowerManager;
class LevelModificationDownloader;
class LevelUI;
class LifeManager;
class MetaGameParameters;
class OfferConfig;
class OfferManager;
class RewardManager;
class SkerryServices;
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
    InjectOptional<ICrashReportManager> m_crashReportManager;
};

// Where the player stands in the meta-game: the level last played, the saga, the chests, the chapters and the events.
class MetaCheatTab : public BaseCheatTab {
    DESCRIBED(MetaCheatTab, BaseCheatTab)

public:
    void CreateWidgets() override;
    std::string GetInfoLabelContent() const;
    // A button that shows a number kept in the player's preferences, and asks for a new one.
    Ref<Button> AddFloatValueButton(const std::string& name, const std::string& key, float defaultValue);
    // The same for a text.
    Ref<Button> AddStringValueButton(const std::string& name, const std::string& key, const std::string& defaultValue);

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
    bool m_inventoryModified = false;
};

// What a page about the level being played starts from: its HUD, the level, its cheats and its biome. It makes no
// controls of its own.
class CoreCheatTab : public BaseCheatTab {
    DESCRIBED(CoreCheatTab, BaseCheatTab)

public:
    Ref<LevelUI> UI();
    Ref<::CoreLevel> CoreLevel();
    // None without a level.
    Ref<ICoreCheatManager> CoreCheatManager();
    Ref<::BiomeManager> BiomeManager();

private:
    InjectOptional<CommonCore::CoreManagerBase> m_coreLevelManager;
    InjectOptional<ILevelContentManager> m_levelContentManager;
    Ref<LevelUI> m_ui;
    Ref<::CoreLevel> m_coreLevel;
    Ref<Label> m_coreLevelInfoLabel;
    bool m_inventoryModified = false;
    Ref<ICoreCheatManager> m_coreCheatManager;
};

// The client: who it is logged in as, whether it may download, and what the build is. It makes no controls.
class GenericCheatTab : public BaseCheatTab {
    DESCRIBED(GenericCheatTab, BaseCheatTab)

public:
    std::string GetClientInfoLabelContent() const;

private:
    InjectOptional<SkerryServices> m_skerryServices;
    InjectOptional<INetworkProviderManager> m_networkProviderManager;
    InjectOptional<AssetDownloadCache> m_assetDownloadCache;
    Ref<Label> m_clientInfoLabel;
};

// The player's items and lives. It makes no controls, and its label cannot show the inventory.
class InventoryCheatTab : public BaseCheatTab {
    DESCRIBED(InventoryCheatTab, BaseCheatTab)

public:
    std::string GetInventoryInfoLabelContent() const;
    void UpdateInventoryInfoLabel();

private:
    Ref<GameEvent> LivesChangedEvent;
    InjectOptional<::Inventory> m_inventory;
    InjectOptional<LifeManager> m_lifeManager;
    InjectOptional<CommonCore::CoreManagerBase> m_coreManager;
    InjectOptional<MetaGameParameters> m_metaGameParameters;
    Ref<Label> m_inventoryInfoLabel;
    bool syncServer = false;
};

// Popups to open on demand; it keeps those it opened, and makes no controls.
class PopupCheatTab : public BaseCheatTab {
    DESCRIBED(PopupCheatTab, BaseCheatTab)

public:
    const std::vector<Ref<UI::Popup>>& PopupStack() const { return m_popupStack; }

private:
    InjectOptional<RewardManager> m_rewardManager;
    std::vector<Ref<UI::Popup>> m_popupStack;
};

// The offers and their triggers. It makes no controls.
class OffersCheatTab : public BaseCheatTab {
    DESCRIBED(OffersCheatTab, BaseCheatTab)

private:
    InjectOptional<OfferManager> m_offerManager;
    InjectOptional<OfferConfig> m_offerConfig;
    InjectOptional<ClientOperationManager> m_clientOperationManager;
};
