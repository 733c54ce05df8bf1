#pragma once

#include "level/model/data/ComponentRecords.h"

// The constants of play, within the core game parameters. The field names are the keys of the remote configuration.
// Times are seconds, lengths world units and angles degrees. The defaults are not playable: see the shipped parameters.
struct CoreLevelConfig {
    DESCRIBED(CoreLevelConfig)

    // Birds
    float BirdStopVelocityThreshold = 1;
    float BirdStopVelocityTimeout = 1;
    float BirdReleaseForce = 300;
    float FreezeFrameDuration = 0;
    float BirdDestroyEffectDuration = 0;
    float BirdDestroyEffectScale = 0;
    float BirdGlobalScale = 0;
    float BirdColliderRadius = 0;
    float BirdHitTestRadius = 0;
    float BirdScaleMultiplierDuringFlyX = 0;
    float BirdScaleMultiplierDuringFlyY = 0;
    float BirdMaxFlightDuration = 0;

    // Damage that a block takes, by its material or while it is in a bubble
    float BlockDamageToSelfMultiplierGlass = 1;
    float BlockDamageToSelfMultiplierWood = 0.5f;
    float BlockDamageToSelfMultiplierMetal = 0.25f;
    float BlockDamageToSelfMultiplierJelly = 1;
    float BlockDamageToSelfMultiplierOtherTansy = 1;
    float BlockDamageToSelfMultiplierGroundTansy = 1;

    // Damage that it deals
    float DamageMultiplierWhenInstigatorGLASS = 1;
    float DamageMultiplierWhenInstigatorWOOD = 1;
    float DamageMultiplierWhenInstigatorMETAL = 1;
    float DamageMultiplierWhenInstigatorJELLY = 1;
    float DamageMultiplierWhenInstigatorTansy = 1;

    // Damage that whatever hits it takes
    float DamageMultiplierToSelfWhenInstigatorWhenHitByGLASS = 1;
    float DamageMultiplierToSelfWhenInstigatorWhenHitByWOOD = 1;
    float DamageMultiplierToSelfWhenInstigatorWhenHitByMETAL = 1;
    float DamageMultiplierToSelfWhenInstigatorWhenHitByJELLY = 1;

    // Hitpoints and mass
    float BlockHitpointMultiplierMetal = 1;
    float BlockHitpointMultiplierWood = 1;
    float BlockHitpointMultiplierGlass = 1;
    float BlockHitpointMultiplierJelly = 1;
    float BlockMassMultiplierMetal = 1;
    float BlockMassMultiplierWood = 1;
    float BlockMassMultiplierGlass = 1;
    float BlockMassMultiplierJelly = 1;

    // Blocks
    float BlockGravityScale = 1;
    float BlockCollisionImpulseThreshold = 0;
    float BlockCollisionVelocityThreshold = 0;
    float BlockFloorDamageMultiplier = 1;
    float BlockFloorDamageMultiplierJelly = 1;
    float JellyBounciness = 0.9f;
    float JellyBouncinessCheckVelocityThreshold = 0.1f;
    float ShowPigDamageState = 0.6f;
    bool BlockProgressiveEnabled = false;
    float BlockProgressiveDragMultiplier = 1;
    float BlockProgressiveDragDetection = 1;

    // The ends of turns, and camera moves
    float ShowFastForwardButtonDelay = 1;
    float StopTurnTimeoutWhenLastBirdLastCheckpoint = 10;
    float StopTurnTimeoutWhenLastBird = 2;
    float DelayAfterCheckpointClear = 3;
    float DelayBeforeChangeToPlayerTurn = 3;
    float DelayBeforeStateChange = 2;
    float TimeScaleWhenMoving = 3;
    float TransitionSpeed = 0;
    float IntroTransitionSpeed = 1;
    float TapScreenCheckpointTransitionSpeedUpMultiplier = 4;

    // Aiming
    int AimHelperMaxSegments = 0;
    int AimHelperSegmentsAfterBounce = 0;
    float AimHelperSegmentLength = 0;
    float AimAccurateAimingThreshold = 0;
    float AimAntiSlipMaxAge = 0.5f;
    float AimAntiSlipMaxVelocity = 1;
    float AimAntiSlipMinTimeFromStart = 0.1f;
    float AimMaxDistance = 4;
    float AimMinDistance = 1.5f;
    float AimHelperFadeOutStart = 0;
    float AimHelperFadeOutEnd = 2;
    float AimMinAngle = -70;
    float AimMaxAngle = 45;
    float AimVirtualJoystickSize = 0;
    float AimCancelPadding = 0;
    float AimDragStartOffset = 0;
    float AimBoxSizeX = 0;
    float AimBoxSizeY = 0;
    float AimScreenSafetyPadding = 0;
    float AimWallHighAngle = 0.55f;
    float InputMaxFlyVelocity = 50;
    float InputMaxFlyAngle = 70;

    // The anger meter
    float GrumbleMeterPointsFullCharge = 0;
    float GrumbleMeterBirdScale = 2;
    float GrumbleMeterBirdOverscale = 2.3f;
    float GrumbleMeterBirdScalingTime = 1;
    MaterialMultiplier GrumbleMeterPointsMaterialMultiplier{.metal = 1, .wood = 1, .glass = 1, .jelly = 1};

    // The level and its clean-up
    RandomImmobilityData RandomImmobilityOverride;
    float StaticAutoDestroyLevelObject = 2;
    float BehindCartKillZoneOffetX = 0;
    float BehindCartKillZoneOffetY = 6;
    bool EnableLevelGoalFailSafeSystem = true;
    bool EnableBehindCartKillZoneSystem = true;
};

// Which of the characters' optional animations play.
struct CoreAnimationConfig {
    DESCRIBED(CoreAnimationConfig)

    bool PigIdleAnimationsEnabled = false;
    bool PigWorriedAnimationsEnabled = false;
    bool PigConcernAnimationsEnabled = false;
    bool HatchlingIdleAnimationsEnabled = false;
    bool BirdsNewAnimationsEnabled = false;
};
