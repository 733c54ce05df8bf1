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

template <class T>
using Columns = std::initializer_list<std::pair<std::string, T>>;

const Columns<BirdType> Birds{{"flick", BirdType::Flick},
                              {"tumbo", BirdType::Tumbo},
                              {"cobb", BirdType::Cobb},
                              {"quist", BirdType::Quist},
                              {"tansy", BirdType::Tansy}};
const Columns<BoosterType> Boosters{{"powerup_chillingwind", BoosterType::ChillingWind},
                                    {"powerup_ducklingrain", BoosterType::DucklingRain},
                                    {"powerup_flowersprout", BoosterType::FlowerSprout}};
const Columns<BlockMaterial> Breakables{{"stone", BlockMaterial::Metal},
                                        {"wood", BlockMaterial::Wood},
                                        {"glass", BlockMaterial::Glass},
                                        {"jelly", BlockMaterial::Jelly}};
const Columns<TargetType> StagedTargets{
    {"builder_piggy", TargetType::BuilderPig}, {"magician_piggy", TargetType::MagicianPig},
    {"helmet_piggy", TargetType::HelmetPig},   {"bubblegum_piggy", TargetType::BubbleGumPig},
    {"pinata_piggy", TargetType::BigBlockPig}, {"balloon_box", TargetType::BalloonBox}};
const Columns<std::string> TokenEvents{{"shop", "Shop"}, {"bonfire", "Bonfire"}};

} // namespace

SummaryReport::SummaryReport(const LevelSummary& level, const CheckpointSummary* only) : m_level(level), m_only(only) {
    Add("level_name", level.LevelName());
    Add("level_tag", level.LevelTag());
    Add("level_version", level.LevelVersion());
}

template <class Figure, class... Args>
int SummaryReport::Total(Figure figure, const Args&... args) const {
    return m_only ? std::invoke(figure, *m_only, args...) : m_level.Total(figure, args...);
}

void SummaryReport::AddShots() {
    for (const auto& [name, bird] : Birds) {
        Add(name + "_count", Total(&Figures::GetBirdShotCounts, bird));
    }
    Add("supercharged_count", Total(&Figures::SuperChargeCount));
    for (const auto& [name, bird] : Birds) {
        Add(name + "_supercharged_count", Total(&Figures::GetBirdShotSuperChargeCounts, bird));
    }
    Add("angermeter_filled", Total(&Figures::GrumbleMeterFilled));
    Add("rubberband_active_mode", m_only ? m_only->RubberbandActiveMode() : m_level.RubberbandActiveMode());
}

void SummaryReport::AddExtraMoveBlocks() {
    Add("extra_move_blocks_spawned", Total(&Figures::ExtraMovesBlocksSpawned));
    Add("extra_move_blocks_collected", Total(&Figures::ExtraMovesBlocksCollected));
}

void SummaryReport::AddBoostersUsed() {
    for (const auto& [name, booster] : Boosters) {
        Add(name + "_count", Total(&Figures::GetPowerUpUseCount, booster));
    }
}

void SummaryReport::AddBoostersBought() {
    for (const auto& [name, booster] : Boosters) {
        Add(name + "_bought", m_level.GetPowerUpPurchaseCount(booster));
    }
}

void SummaryReport::AddBlocks() {
    for (const auto& [name, material] : Breakables) {
        Add(name + "_count", Total(&Figures::GetSpawnedBlockCounts, material));
    }
    Add("indestructible_count", Total(&Figures::GetSpawnedBlockCounts, BlockMaterial::Indestructible));
    for (const auto& [name, material] : Breakables) {
        Add(name + "_destroyed_count", Total(&Figures::GetDestroyedBlockCounts, material));
    }
}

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
    for (const auto& [name, target] : StagedTargets) {
        Add(name + "_count", Total(&Figures::GetMechanicCount, target));
    }
    Add("key_count", Total(&Figures::GetMechanicCount, TargetType::Key));
    Add("lock_count", Total(&Figures::GetMechanicCount, TargetType::Lock));
    for (const auto& [name, target] : StagedTargets) {
        Add(name + "_stage1", Total(&Figures::GetMechanicStageCount, target, 1));
        Add(name + "_stage2", Total(&Figures::GetMechanicStageCount, target, 2));
    }
    Add("keys_liberated", Total(&Figures::GetMechanicStageCount, TargetType::Key, 1));
    Add("locks_opened", Total(&Figures::GetMechanicStageCount, TargetType::Lock, 1));
}

void SummaryReport::AddTokenTotals() {
    Add("event_tokens_spawned", Total(&Figures::EventTokenSpawned));
    Add("event_tokens_collected", Total(&Figures::EventTokenCollected));
}

void SummaryReport::AddTokensByEvent() {
    for (const auto& [name, eventType] : TokenEvents) {
        Add(name + "_event_tokens_spawned", Total(&Figures::GetSpawnedTokensByEvent, eventType));
        Add(name + "_event_tokens_collected", Total(&Figures::GetCollectedTokensByEvent, eventType));
    }
}

void SummaryReport::AddProgressByShot() {
    int progress = 0;
    for (int shot = 0; shot < Total(&Figures::MovesUsed); ++shot) {
        progress += m_only ? m_only->GetGoalCompletedByBirdCount(shot) : m_level.GetGoalCompletedByBirdCount(shot);
        Add("objective_cleared_bird_" + ToText(shot + 1), progress);
    }
}

void SummaryReport::AddProgressByMoves() {
    using enum LevelSummary::ObjectiveClearedThreshold;
    const int total = m_level.TotalGoalCount();
    const auto addPercent = [&](const std::string& suffix, int count) {
        Add("objective_cleared_" + suffix,
            total == 0 ? 0 : Math::RoundToInt(100.f / static_cast<float>(total) * static_cast<float>(count)));
    };
    for (const auto threshold : LevelSummary::BaseThresholds) {
        addPercent(ToText(LevelSummary::PercentOf(threshold)), m_level.GetObjectiveClearedBaseCount(threshold));
    }
    const Columns<LevelSummary::ObjectiveClearedThreshold> continues{
        {"videoad", Ads}, {"1", ExtraMoves1}, {"2", ExtraMoves2}, {"3", ExtraMoves3}};
    for (const auto& [name, moment] : continues) {
        if (m_level.HasObjectiveClearedExtraCount(moment)) {
            addPercent("extra_moves_" + name, m_level.GetObjectiveClearedExtraCount(moment));
        }
    }
}

void SummaryReport::Send(const std::string& eventName) const {
    AnalyticsManager::SendAnalyticEvent(eventName, m_parameters);
}
