/*
 * Answers what the next star chest is for a level, and holds the saved draws behind the chests'
 * rewards. The kind of chest comes from comparing the star interval with the level's place in its
 * chapter, episode and snippet, and the sprites follow from that kind. Both draws are loaded in
 * OnContextStart, which has to run before progress is read or set.
 */
#include "economy/chests/StarChestManager.h"

#include "backend/profile/CoreProgressBase.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "economy/chests/ChestViewConfig.h"
#include "economy/chests/IChestChapters.h"
#include "economy/intro/IntroManager.h"
#include "economy/profile/PlayerProfile.h"
#include "economy/sprites/GenericSpriteMapping.h"
#include "engine/assets/KeyedAssets.h"
#include "engine/reflect/Describe.h"

namespace {

// In the order of StarChestManager::ChestType.
constexpr SpriteType ChestSprites[] = {SpriteType::None, SpriteType::StarChest, SpriteType::SpecialStarChest,
                                       SpriteType::EggChest};
// Indexed by the same number as the chest sprites, so a new ChestType needs an entry in both
// tables.
constexpr SpriteType TokenSprites[] = {SpriteType::None, SpriteType::SnippetToken, SpriteType::EpisodeToken,
                                       SpriteType::ChapterToken};

} // namespace

DESCRIBE(StarChestManager) {
    INJECTS(m_playerProfile, m_userPrefs, m_coreProgress, m_metaGameParameters, m_introManager, m_chapterManager,
            m_spriteMapping);
}

void StarChestManager::OnContextStart() {
    // With nothing stored, both draws start from the same seed, but they are saved under separate
    // keys and move on separately.
    m_chests.Load(m_userPrefs, m_playerProfile->GetInitialSeed());
    m_avatarChests.Load(m_userPrefs, m_playerProfile->GetInitialSeed());
}

bool StarChestManager::WelcomeStarChestFlowActive() const {
    return m_introManager->WelcomeStarChestFlowActive();
}

bool StarChestManager::WelcomeChestAvailable() const {
    return m_introManager->WelcomeChestEnabled() && !m_introManager->WelcomeChestClaimed();
}

int StarChestManager::CurrentSagaLevel() const {
    return m_coreProgress->CurrentSagaLevel();
}

const std::vector<GameParameterDataBase::ChapterConfig>& StarChestManager::ChapterConfigs() const {
    return m_metaGameParameters->Data().chapterConfigs;
}

StarChestManager::ChestType StarChestManager::GetNextChestType(int level) const {
    // One chest can pass several of these tests, so the largest part of the map is asked about
    // first.
    if (NextChestRewardsChapter(level)) return ChestType::Chapter;
    if (NextChestRewardsEpisode(level)) return ChestType::Episode;
    if (NextChestRewardsSnippet(level)) return ChestType::Snippet;
    Debug::LogError("No ChestType for given level");
    return ChestType::None;
}

bool StarChestManager::NextChestRewardsChapter(int level) const {
    const int nextChapter = m_chapterManager->GetChapterIndex(level) + 1;
    // With the next chapter starting at level 21, level 18 is 3 stars away: an interval of 3
    // reaches it, one of 2 does not.
    return GetStarChestInterval(level) >= m_chapterManager->GetChapterStartLevel(nextChapter) - level;
}

bool StarChestManager::NextChestRewardsEpisode(int level) const {
    const int nextEpisode = m_chapterManager->GetEpisodeIndex(level) + 1;
    return GetStarChestInterval(level) >= m_chapterManager->GetEpisodeStartLevel(nextEpisode) - level;
}

bool StarChestManager::NextChestRewardsSnippet(int level) const {
    const int snippet = m_chapterManager->GetSnippetIndex(level);
    // Looks back to the snippet's start: if that is level 10 and the interval 3, levels 10 to 12
    // pass and 13 does not.
    return level < m_chapterManager->GetSnippetStartLevel(snippet) + GetStarChestInterval(level);
}

Ref<Sprite> StarChestManager::GetChestSprite(int level) const {
    const ChestType type = GetNextChestType(level);
    if (type == ChestType::None) Debug::LogError("No chest sprite for given ChestType");
    // None is entry 0 of the table, so the lookup stays in range after the error is logged.
    return m_spriteMapping->GetSprite(ChestSprites[static_cast<int>(type)]);
}

Ref<Sprite> StarChestManager::GetProgressTokenSprite(int level) const {
    const ChestType type = GetNextChestType(level);
    if (type == ChestType::None) Debug::LogError("No token sprite for given ChestType");
    return m_spriteMapping->GetSprite(TokenSprites[static_cast<int>(type)]);
}

AssetHandleOf<Ref<ChestViewConfig>> StarChestManager::GetNextChestViewConfig(int level) const {
    const ChapterConfig* chapter = m_chapterManager->GetChapterConfigForLevel(level);
    // A level without a chapter config loads an empty reference, so the caller gets a handle
    // either way.
    return KeyedAssets::Load<ChestViewConfig>(chapter ? m_chapterManager->GetChapterChestViewConfig(*chapter)
                                                      : AssetReference());
}

void StarChestManager::SetRewardProgress(const RewardRandomBucket& star,
                                         const std::optional<RewardRandomBucket>& avatar) {
    // Set writes to the save file at once, unlike the Adopt used by SetData.
    m_chests.Set(star);
    if (avatar) m_avatarChests.Set(*avatar);
}

void StarChestManager::SetData(const std::optional<RewardBucketResponse>& star,
                               const std::optional<RewardBucketResponse>& avatar) {
    if (star) m_chests.Adopt(*star);
    if (avatar) m_avatarChests.Adopt(*avatar);
}
