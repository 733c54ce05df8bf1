/*
 * Collects an analytics event's columns as text, under keys held mostly in constant tables that
 * pair each key with the value to look up. The Add methods walk those tables and fetch the numbers
 * through Total(), which reads either one checkpoint or the sum over the level, so the same code
 * serves both events. Purchases and progress by moves are read from the level alone. The caller
 * picks the groups and their order, then calls Send().
 */
#include "level/flow/summary/SummaryReport.h"

#include "config/items/BoosterType.h"
#include "core/util/rules/CoreEnums.h"
#include "level/flow/summary/CheckpointSummary.h"
#include "level/flow/summary/LevelSummary.h"
#include "level/model/BirdType.h"
#include "level/model/components/TargetComponent.h"
#include "services/analytics/AnalyticsManager.h"

#include "core/util/rules/BlockKinds.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"

namespace {

using Figures = CheckpointSummary;

// Each column under its own key, so that a key can be looked up as the analytics show it.
struct BirdColumns {
    const char* shots;
    const char* supercharged;
    BirdType bird;
};
// The two keys draw on different sources: uses are counted per checkpoint, purchases only for the
// level as a whole.
struct BoosterColumns {
    const char* used;
    const char* bought;
    BoosterType booster;
};
// The spawned and destroyed columns are added in two separate passes, so the table's order shapes
// both groups.
struct BlockColumns {
    const char* spawned;
    const char* destroyed;
    BlockMaterial material;
};
// For targets that are reported at two stages. Keys and locks report only stage 1 and are
// therefore added by hand in AddMechanics().
struct TargetColumns {
    const char* placed;
    const char* stage1;
    const char* stage2;
    TargetType target;
};
struct TokenColumns {
    const char* spawned;
    const char* collected;
    // The name under which a checkpoint's token counts are looked up, so it has to match the
    // event's type exactly.
    const char* eventType;
};
// Used for both kinds of moment; the two tables stay apart because a share of the base moves is
// always reported, while added moves are reported only if they happened.
struct MomentColumn {
    const char* key;
    LevelSummary::ObjectiveClearedThreshold moment;
};

constexpr BirdColumns Birds[]{{"flick_count", "flick_supercharged_count", BirdType::Flick},
                              {"tumbo_count", "tumbo_supercharged_count", BirdType::Tumbo},
                              {"cobb_count", "cobb_supercharged_count", BirdType::Cobb},
                              {"quist_count", "quist_supercharged_count", BirdType::Quist},
                              {"tansy_count", "tansy_supercharged_count", BirdType::Tansy}};
constexpr BoosterColumns Boosters[]{
    {"powerup_chillingwind_count", "powerup_chillingwind_bought", BoosterType::ChillingWind},
    {"powerup_ducklingrain_count", "powerup_ducklingrain_bought", BoosterType::DucklingRain},
    {"powerup_flowersprout_count", "powerup_flowersprout_bought", BoosterType::FlowerSprout}};
// The analytics keys do not always follow the enumerators: Metal is reported as stone, and
// BigBlockPig further down as pinata_piggy. Rename neither side to match the other, or the columns
// sent will change.
constexpr BlockColumns Breakables[]{{"stone_count", "stone_destroyed_count", BlockMaterial::Metal},
                                    {"wood_count", "wood_destroyed_count", BlockMaterial::Wood},
                                    {"glass_count", "glass_destroyed_count", BlockMaterial::Glass},
                                    {"jelly_count", "jelly_destroyed_count", BlockMaterial::Jelly}};
constexpr TargetColumns StagedTargets[]{
    {"builder_piggy_count", "builder_piggy_stage1", "builder_piggy_stage2", TargetType::BuilderPig},
    {"magician_piggy_count", "magician_piggy_stage1", "magician_piggy_stage2", TargetType::MagicianPig},
    {"helmet_piggy_count", "helmet_piggy_stage1", "helmet_piggy_stage2", TargetType::HelmetPig},
    {"bubblegum_piggy_count", "bubblegum_piggy_stage1", "bubblegum_piggy_stage2", TargetType::BubbleGumPig},
    {"pinata_piggy_count", "pinata_piggy_stage1", "pinata_piggy_stage2", TargetType::BigBlockPig},
    {"balloon_box_count", "balloon_box_stage1", "balloon_box_stage2", TargetType::BalloonBox}};
constexpr TokenColumns TokenEvents[]{{"shop_event_tokens_spawned", "shop_event_tokens_collected", "Shop"},
                                     {"bonfire_event_tokens_spawned", "bonfire_event_tokens_collected", "Bonfire"}};

using enum LevelSummary::ObjectiveClearedThreshold;
// The share of the base moves used, and then the moves that were added.
constexpr MomentColumn ByBaseMoves[]{{"objective_cleared_20", Base20}, {"objective_cleared_30", Base30},
                                     {"objective_cleared_40", Base40}, {"objective_cleared_50", Base50},
                                     {"objective_cleared_60", Base60}, {"objective_cleared_70", Base70},
                                     {"objective_cleared_80", Base80}, {"objective_cleared_90", Base90}};
constexpr MomentColumn ByContinues[]{{"objective_cleared_extra_moves_videoad", Ads},
                                     {"objective_cleared_extra_moves_1", ExtraMoves1},
                                     {"objective_cleared_extra_moves_2", ExtraMoves2},
                                     {"objective_cleared_extra_moves_3", ExtraMoves3}};

} // namespace

// Keeps a reference to the level and a pointer to the checkpoint without owning them, so both must
// outlive the report. The checkpoint should belong to the same level, as the columns added here
// describe the level.
SummaryReport::SummaryReport(const LevelSummary& level, const CheckpointSummary* only) : m_level(level), m_only(only) {
    Add("level_name", level.LevelName());
    Add("level_tag", level.LevelTag());
    Add("level_version", level.LevelVersion());
}

// The figure can be a member function pointer or any callable that takes a checkpoint first, since
// std::invoke handles both. Being defined here, the template can be used only by this source file;
// a use elsewhere would need the definition in the header.
template <class Figure, class... Args>
int SummaryReport::Total(Figure figure, const Args&... args) const {
    return m_only ? std::invoke(figure, *m_only, args...) : m_level.Total(figure, args...);
}

void SummaryReport::AddShots() {
    for (const BirdColumns& column : Birds) {
        Add(column.shots, Total(&Figures::GetBirdShotCounts, column.bird));
    }
    Add("supercharged_count", Total(&Figures::SuperChargeCount));
    for (const BirdColumns& column : Birds) {
        Add(column.supercharged, Total(&Figures::GetBirdShotSuperChargeCounts, column.bird));
    }
    Add("angermeter_filled", Total(&Figures::GrumbleMeterFilled));
    // This does not go through Total() because for a level the column is a flag: three checkpoints
    // with a value of 1 would add up to 3, whereas the level's own method reduces the sum to 1.
    Add("rubberband_active_mode", m_only ? m_only->RubberbandActiveMode() : m_level.RubberbandActiveMode());
}

void SummaryReport::AddExtraMoveBlocks() {
    Add("extra_move_blocks_spawned", Total(&Figures::ExtraMovesBlocksSpawned));
    Add("extra_move_blocks_collected", Total(&Figures::ExtraMovesBlocksCollected));
}

void SummaryReport::AddBoostersUsed() {
    for (const BoosterColumns& column : Boosters) {
        Add(column.used, Total(&Figures::GetPowerUpUseCount, column.booster));
    }
}

// Reads the level even when the report covers a single checkpoint, as purchases are not split by
// checkpoint. In a checkpoint's event these columns would show the whole level's purchases.
void SummaryReport::AddBoostersBought() {
    for (const BoosterColumns& column : Boosters) {
        Add(column.bought, m_level.GetPowerUpPurchaseCount(column.booster));
    }
}

void SummaryReport::AddBlocks() {
    for (const BlockColumns& column : Breakables) {
        Add(column.spawned, Total(&Figures::GetSpawnedBlockCounts, column.material));
    }
    // Added outside the table because indestructible blocks have a spawned column but no destroyed
    // one.
    Add("indestructible_count", Total(&Figures::GetSpawnedBlockCounts, BlockMaterial::Indestructible));
    for (const BlockColumns& column : Breakables) {
        Add(column.destroyed, Total(&Figures::GetDestroyedBlockCounts, column.material));
    }
}

// Keys are numbered from 1 in the order of GoalTypes(), so the number of columns varies with the
// level, and a given number can stand for different goals in different events. The type column
// tells which goal the target and done columns belong to.
void SummaryReport::AddGoals() {
    int number = 0;
    for (const GoalType type : m_only ? m_only->GoalTypes() : m_level.GoalTypes()) {
        const std::string suffix = ToText(++number);
        Add("goal_type_" + suffix, EnumName(type));
        Add("goal_target_" + suffix, Total(&Figures::GetGoalCount, type));
        Add("goal_done_" + suffix, Total(&Figures::GetGoalCompletedCount, type));
    }
}

void SummaryReport::AddMechanics() {
    for (const TargetColumns& column : StagedTargets) {
        Add(column.placed, Total(&Figures::GetMechanicCount, column.target));
    }
    // Placed between the two passes, so that all the placed counts come before the first stage
    // count.
    Add("key_count", Total(&Figures::GetMechanicCount, TargetType::Key));
    Add("lock_count", Total(&Figures::GetMechanicCount, TargetType::Lock));
    for (const TargetColumns& column : StagedTargets) {
        Add(column.stage1, Total(&Figures::GetMechanicStageCount, column.target, 1));
        Add(column.stage2, Total(&Figures::GetMechanicStageCount, column.target, 2));
    }
    // For keys and locks, stage 1 is what the event reports as liberated and opened.
    Add("keys_liberated", Total(&Figures::GetMechanicStageCount, TargetType::Key, 1));
    Add("locks_opened", Total(&Figures::GetMechanicStageCount, TargetType::Lock, 1));
}

void SummaryReport::AddTokenTotals() {
    Add("event_tokens_spawned", Total(&Figures::EventTokenSpawned));
    Add("event_tokens_collected", Total(&Figures::EventTokenCollected));
}

void SummaryReport::AddTokensByEvent() {
    for (const TokenColumns& column : TokenEvents) {
        Add(column.spawned, Total(&Figures::GetSpawnedTokensByEvent, std::string(column.eventType)));
        Add(column.collected, Total(&Figures::GetCollectedTokensByEvent, std::string(column.eventType)));
    }
}

// The columns are running totals, one for each move used: progress of 2, 0 and 3 gives
// objective_cleared_bird_1 = 2, _2 = 2 and _3 = 5. They hold plain counts, not percentages, and
// with no moves used none is added.
void SummaryReport::AddProgressByShot() {
    int progress = 0;
    for (int shot = 0; shot < Total(&Figures::MovesUsed); ++shot) {
        progress += m_only ? m_only->GetGoalCompletedByBirdCount(shot) : m_level.GetGoalCompletedByBirdCount(shot);
        Add("objective_cleared_bird_" + ToText(shot + 1), progress);
    }
}

// Always works on the whole level, even if the report was built for one checkpoint.
void SummaryReport::AddProgressByMoves() {
    const int total = m_level.TotalGoalCount();
    const auto addPercent = [&](const char* key, int count) {
        // The test for 0 avoids a division by zero in a level without goals. Otherwise the count
        // becomes a rounded percentage of all goals: 1 of 3 is sent as 33.
        Add(key, total == 0 ? 0 : Math::RoundToInt(100.f / static_cast<float>(total) * static_cast<float>(count)));
    };
    for (const MomentColumn& column : ByBaseMoves) {
        addPercent(column.key, m_level.GetObjectiveClearedBaseCount(column.moment));
    }
    for (const MomentColumn& column : ByContinues) {
        // Without this test, moves that were never added would look like moves added at 0
        // progress. The column is left out instead, so its presence shows that they were added.
        if (m_level.HasObjectiveClearedExtraCount(column.moment)) {
            addPercent(column.key, m_level.GetObjectiveClearedExtraCount(column.moment));
        }
    }
}

// The parameters are left in place, so a second call would send the same columns again.
void SummaryReport::Send(const std::string& eventName) const {
    AnalyticsManager::SendAnalyticEvent(eventName, m_parameters);
}
