#pragma once

#include "backend/operations/IStarChestManager.h"
#include "backend/responses/PlayerStateRecords.h"
#include "economy/chests/SavedDraw.h"
#include "economy/rewards/ChestLogic.h"
#include "engine/assets/AssetHandle.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"

class IChestChapters;
class ChestViewConfig;
class CoreProgressBase;
class GenericSpriteMapping;
class IntroManager;
class MetaGameParameters;
class Sprite;
namespace PaddockMeta {
class PlayerProfile;
}

// Each saga level won is a star, and each interval of stars a chest. This counts the stars, knows what kind of chest
// they lead to, and keeps the two draws of the chests' rewards. The RewardManager does the granting.
class StarChestManager : public Object,
                         public IStartable,
                         public IStarChest,
                         public IChestManager,
                         public IStarChestManager {
    DESCRIBED(StarChestManager, Object)

public:
    static constexpr const char* STAR_CHEST_REWARD_PROGRESS = "StarChestRewrdProgress";
    static constexpr const char* AVATAR_STAR_CHEST_REWARD_PROGRESS = "AvatarStarChestRewrdProgress";

    // By the largest part of the map that the chest completes.
    enum class ChestType { None, Snippet, Episode, Chapter };
    friend ENUM_NAMES(ChestType, None, Snippet, Episode, Chapter);

    void OnContextStart() override;

    bool WelcomeStarChestFlowActive() const override;
    bool WelcomeChestAvailable() const override;
    int CurrentSagaLevel() const override;
    const std::vector<GameParameterDataBase::ChapterConfig>& ChapterConfigs() const override;

    int CurrentStarAmount() const { return m_logic.CurrentStarAmount(); }
    bool HasPotentialChestReward() const override { return m_logic.HasPotentialReward(); }
    // 1 while the welcome chest waits.
    int GetStarChestInterval(int level) const { return m_logic.GetStarChestInterval(level); }
    int GetStarChestIntervalFromConfig(int level) const { return m_logic.GetStarChestIntervalFromConfig(level); }

    // These are about the chest that the stars from that level on complete.
    ChestType GetNextChestType(int level) const;
    bool NextChestRewardsChapter(int level) const;
    bool NextChestRewardsEpisode(int level) const;
    bool NextChestRewardsSnippet(int level) const;
    Ref<Sprite> GetChestSprite(int level) const;
    Ref<Sprite> GetProgressTokenSprite(int level) const;
    // The look of the chest that closes the level's chapter. The caller releases the handle.
    AssetHandleOf<Ref<ChestViewConfig>> GetNextChestViewConfig(int level) const;

    RewardRandomBucket GetRewardProgress() { return m_chests.Renewed(); }
    RewardRandomBucket GetAvatarChestRewardProgress() { return m_avatarChests.Renewed(); }
    void SetRewardProgress(const RewardRandomBucket& star, const std::optional<RewardRandomBucket>& avatar);
    // A draw of which the server has sent no copy stays as it is.
    void SetData(const std::optional<RewardBucketResponse>& star,
                 const std::optional<RewardBucketResponse>& avatar) override;

private:
    Inject<PaddockMeta::PlayerProfile> m_playerProfile;
    Inject<IUserPrefs> m_userPrefs;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<IntroManager> m_introManager;
    Inject<IChestChapters> m_chapterManager;
    Inject<GenericSpriteMapping> m_spriteMapping;

    SavedDraw m_chests{STAR_CHEST_REWARD_PROGRESS};
    SavedDraw m_avatarChests{AVATAR_STAR_CHEST_REWARD_PROGRESS};
    StarChestLogic m_logic{*this};
};
