/*
 * Describes the meta game's tuning to the reflection layer, and reads and writes it as JSON text
 * for tools. The whole tuning sits in m_data: saving turns it into text, and loading puts a newly
 * parsed record in its place.
 */
#include "config/parameters/MetaGameParameters.h"

#include "core/util/collections/ListExt.h"
#include "engine/base/Files.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "engine/reflect/ValueReader.h"

DESCRIBE(SeamlessPlayConfig) {
    FIELDS(enabled, variant, unlockLevel);
}

// Only the fields that this struct adds are listed here; the inherited ones are listed with
// EconomyParameters and GameParameterDataBase. As the names serve as configuration keys, renaming
// a field also changes its key.
DESCRIBE(GameParameterData) {
    FIELDS(extraLifeAmountFromVideo, extraMovesAmountFromVideo, extraMovesPurchaseAmount, extraMovesPrice,
           secondsToLifeRefill, maxSagaLives, UnlockLivesSystemLevelNumber);
    FIELDS(leaderboardChestsImage, levelDifficultyTagEnabled, UnlockBirdsLevelNumber, DownloadPopupLevelOffset,
           levelRating, showGiveUpButton);
    FIELDS(ReloginAfterPausedForSeconds, MinVersionNumber, forcedUpdateAfterSagaLevel, RatingPromptSagaLevel,
           SignInPopupSagaLevels, storeUrlGoogle, storeUrlApple, AppleSignInEnabled, GoogleSignInEnabled, att,
           gdprConsentDialog, ageCheck);
    FIELDS(showInterstitialAfterLevel, VideoRewardOutOfMovesPlacement, VideoRewardOutOfMovesUnlockLevel,
           VideoRewardExtraLivePlacement, VideoRewardExtraLiveUnlockLevel, LoseVideoAdChestPlacement,
           WinVideoAdChestPlacement);
    FIELDS(teamChatEnabled, teamChatMessageLimit, teamChatMessageLimitTimeout, teamChatMessageSpamTimeout, TeamsEnabled,
           TeamRequiredPlayerLevel, TeamCreateCost, TeamJoinReward, teamLivesRequestIntervalMins, teamLivesDonateReward,
           teamJoinCooldownMinutes, MaxInboxMessages, endGameGroup);
    FIELDS(WinStreakConfig, brewerConfig, TokenDistributorConfig, PreLevelExtraBirdConfig, sunflowerConfig, introConfig,
           sltConfig, tvtConfig, leaderboardConfig, customAvatars, seamlessPlay, safetyNet, eocSafetyNet,
           videoAdChestConfig, analyticsConfig, chapterBrowserConfig, metaFlowConfig);
}

DESCRIBE(MetaGameParameters) {
    FIELDS(m_data);
}

std::string MetaGameParameters::GetLeaderboardChest(int position) const {
    const std::string* image = ListExt::ElementAt(m_data.leaderboardChestsImage, position);
    // The image name is returned as a copy, so it outlives a change of configuration.
    return image ? *image : "";
}

void MetaGameParameters::SaveAsJson(const std::string& path) const {
    // Uses the same plain style as LoadFromJson, so that what is written here can be read back
    // there.
    Files::Write(path, ToJsonText(m_data, JsonStyle::Plain()));
}

void MetaGameParameters::LoadFromJson(const std::string& path) {
    // Replaces the whole record and merges nothing from the earlier one. Pointers taken before,
    // such as those from GetIngameProduct, must not be used afterwards.
    m_data = FromJsonText<GameParameterData>(Files::Read(path), JsonStyle::Plain());
}
