#pragma once

#include "config/parameters/AnalyticsConfig.h"
#include "config/parameters/BrewerEventConfig.h"
#include "config/parameters/CustomAvatarConfig.h"
#include "config/parameters/EconomyParameters.h"
#include "config/parameters/EventConfigs.h"
#include "config/parameters/GameParameterDataBase.h"
#include "config/parameters/IntroConfig.h"
#include "config/parameters/LeaderboardConfig.h"
#include "config/parameters/MapConfigs.h"
#include "config/parameters/SLTEventConfig.h"
#include "config/parameters/SafetyNetConfig.h"
#include "config/parameters/SunflowerConfig.h"
#include "config/parameters/VideoAdChestConfig.h"
#include "config/parameters/WinStreakConfig.h"
#include "config/remote/SkerryConfigWrapper.h"
#include "engine/reflect/Enum.h"

#include <optional>

// Going from the level-complete popup straight into the next level.
struct SeamlessPlayConfig {
    DESCRIBED(SeamlessPlayConfig)

    enum class Variant { VariantA, VariantB, VariantC };
    friend ENUM_NAMES(Variant, VariantA, VariantB, VariantC);

    bool enabled = false;
    Variant variant = Variant::VariantA;
    int unlockLevel = 0;
};

// The tuning of the meta game. The field names are the keys of the remote configuration, and levels are saga levels.
struct GameParameterData : EconomyParameters {
    DESCRIBED(GameParameterData, EconomyParameters)

    bool TeamFeaturesEnabled() const { return false; }

    // Lives and moves
    int extraLifeAmountFromVideo = 1;
    int extraMovesAmountFromVideo = 3;
    int extraMovesPurchaseAmount = 5;
    int extraMovesPrice = 10;
    int secondsToLifeRefill = 1200;
    int maxSagaLives = 5;
    // Below it, lives are unlimited.
    int UnlockLivesSystemLevelNumber = 0;

    // Progress
    std::vector<std::string> leaderboardChestsImage;
    bool levelDifficultyTagEnabled = false;
    // For each bird, the level whose win unlocks it.
    std::vector<int> UnlockBirdsLevelNumber;
    // How many levels ahead of a chapter the player is asked to download it.
    int DownloadPopupLevelOffset = 1;
    bool levelRating = false;
    bool showGiveUpButton = false;

    // Start-up, updates and accounts
    int ReloginAfterPausedForSeconds = 600;
    std::string MinVersionNumber = "1.0.0";
    int forcedUpdateAfterSagaLevel = 0;
    // Both are JSON arrays of levels.
    std::string RatingPromptSagaLevel = "[]";
    std::string SignInPopupSagaLevels = "[]";
    std::string storeUrlGoogle;
    std::string storeUrlApple;
    bool AppleSignInEnabled = true;
    bool GoogleSignInEnabled = true;
    bool att = false;
    bool gdprConsentDialog = false;
    bool ageCheck = false;

    // Ads
    int showInterstitialAfterLevel = 5;
    std::string VideoRewardOutOfMovesPlacement;
    int VideoRewardOutOfMovesUnlockLevel = 5;
    std::string VideoRewardExtraLivePlacement;
    int VideoRewardExtraLiveUnlockLevel = 5;
    std::string LoseVideoAdChestPlacement;
    std::string WinVideoAdChestPlacement;

    // Teams. Chat allows a number of messages within a time-out, and then imposes the spam time-out.
    bool teamChatEnabled = false;
    int teamChatMessageLimit = 3;
    int teamChatMessageLimitTimeout = 5;
    int teamChatMessageSpamTimeout = 5;
    bool TeamsEnabled = false;
    int TeamRequiredPlayerLevel = 3;
    int TeamCreateCost = 150;
    int TeamJoinReward = 150;
    int teamLivesRequestIntervalMins = 1440;
    int teamLivesDonateReward = 1;
    int teamJoinCooldownMinutes = 1440;
    int MaxInboxMessages = 10;
    std::string endGameGroup;

    // The records of other features, each of which may be missing
    std::optional<::WinStreakConfig> WinStreakConfig;
    std::optional<BrewerEventConfig> brewerConfig;
    std::optional<CollectionEventConfig> TokenDistributorConfig;
    std::optional<::PreLevelExtraBirdConfig> PreLevelExtraBirdConfig;
    std::optional<SunflowerConfig> sunflowerConfig;
    std::optional<IntroConfig> introConfig;
    std::optional<SLTEventConfig> sltConfig;
    std::optional<TeamVsTeamEventConfig> tvtConfig;
    std::optional<LeaderboardConfig> leaderboardConfig;
    std::optional<CustomAvatarConfig> customAvatars;
    std::optional<SeamlessPlayConfig> seamlessPlay;
    std::optional<SafetyNetConfig> safetyNet;
    std::optional<SafetyNetConfig> eocSafetyNet;
    std::optional<VideoAdChestConfig> videoAdChestConfig;
    std::optional<AnalyticsConfig> analyticsConfig;
    ChapterBrowserConfig chapterBrowserConfig;
    MetaFlowConfig metaFlowConfig;
};

// Holds the current tuning of the meta game. Each app configuration replaces it, so keep no pointer into it.
class MetaGameParameters : public SkerryConfigWrapper<GameParameterData> {
    DESCRIBED(MetaGameParameters, SkerryConfigWrapperBase)

public:
    using GameParameterData = ::GameParameterData;
    using SeamlessPlayConfig = ::SeamlessPlayConfig;

    std::string RuleName() const override { return "Meta Game Parameters"; }
    std::string ConfigName() const override { return "GameParameterData"; }

    int ExtraMovesAmountFromVideo() const { return m_data.extraMovesAmountFromVideo; }
    int ExtraMovesPurchaseAmount() const { return m_data.extraMovesPurchaseAmount; }
    int ExtraMovesPurchasePrice() const { return m_data.extraMovesPrice; }
    int SecondsToLifeRefill() const { return m_data.secondsToLifeRefill; }
    int MaxSagaLives() const { return m_data.maxSagaLives; }
    int PlayerXpFromSagaLevelComplete() const { return m_data.playerXpFromSagaLevelComplete; }
    bool LevelDifficultyTagEnabled() const { return m_data.levelDifficultyTagEnabled; }
    const std::optional<SLTEventConfig>& SltConfig() const { return m_data.sltConfig; }

    bool IsPowerUpUnlocked(int sagaLevel, std::string_view itemId) const {
        return m_data.IsPowerUpUnlocked(sagaLevel, itemId);
    }
    int GetPowerUpUnlockedLevel(std::string_view itemId) const { return m_data.GetPowerUpUnlockedLevel(itemId); }
    CoinXpThreshold GetCoinXpThreshold(int rewardIndex) const { return m_data.GetCoinXpThreshold(rewardIndex); }
    int GetStarChestRewardMultiplier(int sagaLevel) const { return m_data.GetStarChestRewardMultiplier(sagaLevel); }
    const GameParameterDataBase::IngameProduct* GetIngameProduct(std::string_view productId) const {
        return m_data.GetIngameProduct(productId);
    }
    // Empty for a position without a chest.
    std::string GetLeaderboardChest(int position) const;

    // For tools.
    void SaveAsJson(const std::string& path) const;
    void LoadFromJson(const std::string& path);
};
