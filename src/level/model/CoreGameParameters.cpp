/*
 * Names the tuning fields for reflection and finds how many moves an end-game level gains or loses
 * for its difficulty.
 */
#include "level/model/CoreGameParameters.h"

#include "engine/reflect/Describe.h"

DESCRIBE(CoreGameParameterData::LevelDifficultyConfig) {
    FIELDS(Difficulty, MovesModification);
}

DESCRIBE(CoreGameParameterData) {
    FIELDS(RandomizationSystemConfig, ExtraMovesSystemConfig, EnableAutoBalancer, EnableFineTuner, EnableLossOptimizer,
           LossOptimizerExtraBird, LossOptimizerExtraBirdAmount, EnableCheerSystem, EnableCheerSystemLevel,
           HapticFeedbackDisabled, EnableGrumbleMeterLevel, PopupCloseDelayTimer, CoreLevelConfig, CoreAnimationConfig,
           EndGameLevelDifficultyConfig, EndGameMinimumMoves, BoostersCooldown);
    FIELDS(DestroyPitchDuration, CollisionPitchDuration, CollisionVelocityMin, CollisionVelocityMax, CollisionHeightMin,
           CollisionHeightMax, CollisionVelocityAverageWeight, CollisionHeightAverageWeight, DamageThresholdMin,
           DamageThresholdMax, ChainMovementThresholdMin, ChainVelocityMin, ChainVelocityMax);
    FIELDS(RandomBirdOrder, TapToSpeedupConfig, BackwallAimline, AngerMeterPointsConfig);
}

DESCRIBE(CoreGameParameters) {
    FIELDS(m_data);
}

// The search goes from the front and stops at the first match, so a second entry for the same
// difficulty has no effect. With entries Hard: -2 and Hard: -5, the result is -2. The result is
// only the change; the level loader adds it and applies the minimum.
int CoreGameParameters::GetEndGameMovesModification(LevelDifficulty difficulty) const {
    const auto& entries = m_data.EndGameLevelDifficultyConfig;
    const auto entry = std::ranges::find(entries, difficulty, &LevelDifficultyConfig::Difficulty);
    return entry == entries.end() ? 0 : entry->MovesModification;
}
