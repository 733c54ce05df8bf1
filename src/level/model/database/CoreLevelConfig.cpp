/*
 * Registers the tuning constants and the animation switches with the reflection system, so that
 * they can be reached by field name. The groups follow the order of the struct, which makes a
 * missing entry easy to spot. GameDatabase hands the constants out through Config() and builds its
 * launch force and its block factors on them. A new constant needs both a member in the struct and
 * an entry here.
 */
#include "level/model/database/CoreLevelConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(CoreLevelConfig) {
    FIELDS(BirdStopVelocityThreshold, BirdStopVelocityTimeout, BirdReleaseForce, FreezeFrameDuration,
           BirdDestroyEffectDuration, BirdDestroyEffectScale, BirdGlobalScale, BirdColliderRadius, BirdHitTestRadius,
           BirdScaleMultiplierDuringFlyX, BirdScaleMultiplierDuringFlyY, BirdMaxFlightDuration);
    // GetDamageToSelfMultiplier picks among the four material factors. The two Tansy factors are
    // not part of that choice, so a block's material alone never selects them.
    FIELDS(BlockDamageToSelfMultiplierGlass, BlockDamageToSelfMultiplierWood, BlockDamageToSelfMultiplierMetal,
           BlockDamageToSelfMultiplierJelly, BlockDamageToSelfMultiplierOtherTansy,
           BlockDamageToSelfMultiplierGroundTansy);
    FIELDS(DamageMultiplierWhenInstigatorGLASS, DamageMultiplierWhenInstigatorWOOD, DamageMultiplierWhenInstigatorMETAL,
           DamageMultiplierWhenInstigatorJELLY, DamageMultiplierWhenInstigatorTansy);
    FIELDS(DamageMultiplierToSelfWhenInstigatorWhenHitByGLASS, DamageMultiplierToSelfWhenInstigatorWhenHitByWOOD,
           DamageMultiplierToSelfWhenInstigatorWhenHitByMETAL, DamageMultiplierToSelfWhenInstigatorWhenHitByJELLY);
    // GetHitpointsMultiplier and GetMassMultiplier each pick one of their four by material. At the
    // default of 1 a factor leaves the value it multiplies unchanged.
    FIELDS(BlockHitpointMultiplierMetal, BlockHitpointMultiplierWood, BlockHitpointMultiplierGlass,
           BlockHitpointMultiplierJelly, BlockMassMultiplierMetal, BlockMassMultiplierWood, BlockMassMultiplierGlass,
           BlockMassMultiplierJelly);
    FIELDS(BlockGravityScale, BlockCollisionImpulseThreshold, BlockCollisionVelocityThreshold,
           BlockFloorDamageMultiplier, BlockFloorDamageMultiplierJelly, JellyBounciness,
           JellyBouncinessCheckVelocityThreshold, ShowPigDamageState, BlockProgressiveEnabled,
           BlockProgressiveDragMultiplier, BlockProgressiveDragDetection);
    FIELDS(ShowFastForwardButtonDelay, StopTurnTimeoutWhenLastBirdLastCheckpoint, StopTurnTimeoutWhenLastBird,
           DelayAfterCheckpointClear, DelayBeforeChangeToPlayerTurn, DelayBeforeStateChange, TimeScaleWhenMoving,
           TransitionSpeed, IntroTransitionSpeed, TapScreenCheckpointTransitionSpeedUpMultiplier);
    // The first two entries are whole numbers, unlike the rest of the aiming group.
    FIELDS(AimHelperMaxSegments, AimHelperSegmentsAfterBounce, AimHelperSegmentLength, AimAccurateAimingThreshold,
           AimAntiSlipMaxAge, AimAntiSlipMaxVelocity, AimAntiSlipMinTimeFromStart, AimMaxDistance, AimMinDistance,
           AimHelperFadeOutStart, AimHelperFadeOutEnd, AimMinAngle, AimMaxAngle, AimVirtualJoystickSize,
           AimCancelPadding, AimDragStartOffset, AimBoxSizeX, AimBoxSizeY, AimScreenSafetyPadding, AimWallHighAngle,
           InputMaxFlyVelocity, InputMaxFlyAngle);
    // The last entry is a nested record with one factor for each of the four materials, not a
    // single number.
    FIELDS(GrumbleMeterPointsFullCharge, GrumbleMeterBirdScale, GrumbleMeterBirdOverscale, GrumbleMeterBirdScalingTime,
           GrumbleMeterPointsMaterialMultiplier);
    // A name here doubles as the configuration key, so changing its spelling also changes the key
    // that supplies its value.
    FIELDS(RandomImmobilityOverride, StaticAutoDestroyLevelObject, BehindCartKillZoneOffetX, BehindCartKillZoneOffetY,
           EnableLevelGoalFailSafeSystem, EnableBehindCartKillZoneSystem);
}

DESCRIBE(CoreAnimationConfig) {
    FIELDS(PigIdleAnimationsEnabled, PigWorriedAnimationsEnabled, PigConcernAnimationsEnabled,
           HatchlingIdleAnimationsEnabled, BirdsNewAnimationsEnabled);
}
