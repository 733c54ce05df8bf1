/*
 * Loads the level's asset record when the context starts, then answers lookups and small formulas
 * from it. Two sources meet here: Assets() is the loaded record, and Config() reads the constants
 * from the core game parameters. Whatever touches Assets() must wait until Initialized() is true,
 * because the record is null before that. The hitpoint, mass and damage-to-self factors need only
 * the parameters. A failed load is logged and flagged, and Initialized() stays false.
 */
#include "level/model/database/GameDatabase.h"

#include "core/services/IAddressableCache.h"
#include "core/util/logging/Debug.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "level/birds/Bird.h"
#include "level/flow/checkpoints/BirdTemplateConfig.h"
#include "level/model/CoreGameParameters.h"

namespace {

// Fills a MaterialMultiplier so that the step from material to factor stays in its Of method. All
// four arguments are floats, so the compiler won't notice a swapped pair: keep the order metal,
// wood, glass, jelly.
float Choose(BlockMaterial material, float metal, float wood, float glass, float jelly) {
    MaterialMultiplier factors;
    factors.metal = metal;
    factors.wood = wood;
    factors.glass = glass;
    factors.jelly = jelly;
    return factors.Of(material);
}

} // namespace

DESCRIBE(GameDatabase) {
    FIELDS(m_gameDatabaseConfigAsset, m_slingTapAction);
    INJECTS(m_gameParameters, m_addressableCache);
}

void GameDatabase::OnContextStart() {
    // Cleared before the load begins, so that a load which completes at once is not overwritten
    // with false.
    m_initialized.SetValue(false);
    LoadAssets();
}

void GameDatabase::LoadAssets() {
    const auto store = [this](const Ref<GameDatabaseConfig>& config) {
        // The record is stored before the flag is raised, since an observer of the flag may call
        // Assets() at once.
        m_gameDatabaseConfig = config;
        m_initialized.SetValue(true);
    };
    const auto fail = [this](const StreamError& error) {
        Debug::LogException(std::runtime_error(error.Message()));
        m_hasFailed = true;
    };
    m_addressableCache->LoadAsset<GameDatabaseConfig>(m_gameDatabaseConfigAsset, AutoRelease::Disabled)
        .Subscribe(this, store, fail);
}

const CoreLevelConfig& GameDatabase::Config() const {
    return m_gameParameters->Data().CoreLevelConfig;
}

Ref<Sprite> GameDatabase::GetBirdSprite(BlockColor color) const {
    // The member called BirdType holds a colour here, which is why a BlockColor is compared with
    // it. The first match wins if a colour is listed twice.
    const auto image = std::ranges::find(Assets().BirdImage, color, &GameDatabaseConfig::BirdImageConfig::BirdType);
    return image == Assets().BirdImage.end() ? nullptr : image->BirdSprite;
}

Ref<SceneObject> GameDatabase::GetUIGoalTemplate(GoalType goal) const {
    const auto& templates = Assets().GoalTemplateAsset;
    const auto found = std::ranges::find(templates, goal, &GameDatabaseConfig::GoalTemplateConfig::m_goal);
    return found == templates.end() ? nullptr : found->m_uiTemplate;
}

BirdTemplateConfig GameDatabase::GetBirdTemplateConfig(BirdType type) const {
    const auto bird = std::ranges::find(Assets().Birds, type, [](const Ref<Bird>& each) { return each->birdType; });
    // The requested type is filled in even when no bird matches, so test birdTemplate, not
    // birdType, to learn whether one was found.
    return {.birdTemplate = bird == Assets().Birds.end() ? nullptr : *bird, .birdType = type};
}

Ref<Sprite> GameDatabase::GetRandomHatchlingSprite(HatchlingPart part, int index) const {
    // No random draw happens here: the caller supplies the index. An index outside the list makes
    // at() throw std::out_of_range.
    if (part == HatchlingPart::ClosedEyes) return Assets().HatchlingClosedEyes.at(index);
    return (part == HatchlingPart::OpenEyes ? Assets().HatchlingOpenEyes : Assets().HatchlingBody).at(index);
}

Vector2 GameDatabase::GetBirdReleaseForce(Vector3 drag) const {
    // The curve turns the drag's length into a factor on the base force. For a drag of (3, 4, 0)
    // the length is 5; if the curve gives 0.5 there and the base force is 300, the force is 150
    // and the result (90, 120).
    const float force = Assets().BirdDirForceMod.Evaluate(Math::Length(drag)) * Config().BirdReleaseForce;
    return Vector2(Math::Normalized(drag)) * force;
}

float GameDatabase::ImpulseToDamage(float impulse) const {
    // An infinite or NaN impulse counts as no damage, which keeps such values out of the curve and
    // out of later sums.
    return std::isfinite(impulse) ? Assets().BlockImpulseToDamageCurve.Evaluate(impulse) : 0;
}

float GameDatabase::GetDamageToSelfMultiplier(BlockMaterial material) const {
    const CoreLevelConfig& config = Config();
    // With the struct's defaults this gives 0.25 for metal, 0.5 for wood and 1 for glass and
    // jelly.
    return Choose(material, config.BlockDamageToSelfMultiplierMetal, config.BlockDamageToSelfMultiplierWood,
                  config.BlockDamageToSelfMultiplierGlass, config.BlockDamageToSelfMultiplierJelly);
}

float GameDatabase::GetHitpointsMultiplier(BlockMaterial material) const {
    const CoreLevelConfig& config = Config();
    return Choose(material, config.BlockHitpointMultiplierMetal, config.BlockHitpointMultiplierWood,
                  config.BlockHitpointMultiplierGlass, config.BlockHitpointMultiplierJelly);
}

float GameDatabase::GetMassMultiplier(BlockMaterial material) const {
    const CoreLevelConfig& config = Config();
    return Choose(material, config.BlockMassMultiplierMetal, config.BlockMassMultiplierWood,
                  config.BlockMassMultiplierGlass, config.BlockMassMultiplierJelly);
}

float GameDatabase::GetDestructionPointsMaterialMultiplier(BlockMaterial material) const {
    return Config().GrumbleMeterPointsMaterialMultiplier.Of(material);
}
