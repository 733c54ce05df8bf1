/*
 * Holds the authored data behind GameDatabase, which loads it as one asset and hands it out
 * read-only through Assets(). Icons and goal templates are lists of key and value pairs, searched
 * from the front, so an earlier entry hides a later one with the same key. The curves turn a
 * measured quantity into a tuned one, such as an impulse into damage.
 */
#pragma once

#include <vector>

#include "core/util/rules/BlockKinds.h"
#include "engine/base/Curve.h"
#include "engine/base/Vector.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/DataAsset.h"
#include "level/model/BlockColor.h"

class Bird;
class BlockDestructionCalloutEffect;
class Material;
class SceneObject;
class Sprite;

// The templates, curves and materials that the parts of a level share.
class GameDatabaseConfig : public DataAsset {
    DESCRIBED(GameDatabaseConfig, DataAsset)

public:
    // Pairs a bird's colour with its icon, for GetBirdSprite.
    struct BirdImageConfig {
        DESCRIBED(BirdImageConfig)

        BlockColor BirdType = BlockColor::None;
        Ref<Sprite> BirdSprite;
    };

    // Pairs a goal with the object that shows it in the interface, for GetUIGoalTemplate.
    struct GoalTemplateConfig {
        DESCRIBED(GoalTemplateConfig)

        GoalType m_goal = GoalType::None;
        Ref<SceneObject> m_uiTemplate;
    };

    std::vector<BirdImageConfig> BirdImage;
    // The launch force's factor, by the length of the drag.
    Curve BirdDirForceMod;
    Ref<SceneObject> BirdFlightParticle;
    // The lookup by type reads birdType through each reference until it finds a match, so the list
    // must hold no null entries.
    std::vector<Ref<Bird>> Birds;

    // Read through ImpulseToDamage, which filters out non-finite impulses first.
    Curve BlockImpulseToDamageCurve;
    Curve JellyBouncinessCurve;
    PhysicsMaterial JellyBlockMaterial;
    PhysicsMaterial NormalBlockMaterial;
    Ref<Material> BlockRivetMat;
    Ref<BlockDestructionCalloutEffect> ComboCallout;

    Curve AimVelocityCurveX;
    Curve AimLengthCurve;

    Ref<SceneObject> JointTemplate;
    Ref<SceneObject> RopeTemplate;
    Ref<SceneObject> ChainTemplate;
    // Also used for the boxes that active extra moves add once a checkpoint's existing boxes are
    // used up.
    Ref<SceneObject> MysteryBoxTemplate;
    Ref<SceneObject> LockTemplate;
    Ref<SceneObject> LockUITemplate;

    Ref<Material> GroundFillMaterial;
    Ref<Material> GroundBorderMaterial;

    std::vector<Ref<SceneObject>> RescueHatchling;
    // The three sprite lists are read by position, so reordering one changes which sprite an index
    // yields.
    std::vector<Ref<Sprite>> HatchlingBody;
    std::vector<Ref<Sprite>> HatchlingClosedEyes;
    std::vector<Ref<Sprite>> HatchlingOpenEyes;
    Ref<SceneObject> RescueHatchlingUI;

    std::vector<GoalTemplateConfig> GoalTemplateAsset;
    Ref<SceneObject> PigRoundUI;
    Ref<SceneObject> PigSquareUI;
    Ref<SceneObject> HatchlingLoveParticle;
    Ref<SceneObject> BonfireToken;
    Ref<SceneObject> ShopEventToken;

    std::vector<Ref<SceneObject>> VfxToPrewarm;
    Ref<SceneObject> AngerMeterParticle;
    Ref<SceneObject> AngeredBirdParticle;
    Ref<SceneObject> AngeredBirdParticleUI;

    Vector2 CartPlacementOffsetGizmoHelper{0};
    Vector2 CartSizeGizmoHelper{0};
    Curve TransitionCameraCurve;
};
