/*
 * Describes the shared asset record and its two entry types by field name, with the fields that
 * may be absent listed apart from the others.
 */
#include "level/model/database/GameDatabaseConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(GameDatabaseConfig) {
    FIELDS(BirdImage, BirdDirForceMod, Birds, BlockImpulseToDamageCurve, JellyBouncinessCurve, JellyBlockMaterial,
           NormalBlockMaterial, AimVelocityCurveX, AimLengthCurve, RescueHatchling, HatchlingBody, HatchlingClosedEyes,
           HatchlingOpenEyes, GoalTemplateAsset, VfxToPrewarm, CartPlacementOffsetGizmoHelper, CartSizeGizmoHelper,
           TransitionCameraCurve);
    // These are all references to single objects, so one that is left out is simply null. Code
    // that uses them has to allow for that.
    OPTIONAL_FIELDS(BirdFlightParticle, BlockRivetMat, ComboCallout, JointTemplate, RopeTemplate, ChainTemplate,
                    MysteryBoxTemplate, LockTemplate, LockUITemplate, GroundFillMaterial, GroundBorderMaterial,
                    RescueHatchlingUI, PigRoundUI, PigSquareUI, HatchlingLoveParticle, BonfireToken, ShopEventToken,
                    AngerMeterParticle, AngeredBirdParticle, AngeredBirdParticleUI);
}

DESCRIBE(GameDatabaseConfig::BirdImageConfig) {
    // Despite its name, the first field is of type BlockColor.
    FIELDS(BirdType, BirdSprite);
}

DESCRIBE(GameDatabaseConfig::GoalTemplateConfig) {
    FIELDS(m_goal, m_uiTemplate);
}
