#include "level/objects/animation/CharacterAnimationControllers.h"

#include "engine/reflect/Describe.h"

DESCRIBE(GenericSkeletonAnimationController) {}
DESCRIBE(GenericUISkeletonAnimationController) {}
DESCRIBE(ParachuteAnimationSkeletonController) {}
DESCRIBE(FireflyAnimationSkeletonController) {}
DESCRIBE(FireflyMamaAnimationSkeletonController) {}
DESCRIBE(HatchlingsAnimationSkeletonController) {}
DESCRIBE(MaskAnimationSkeletonController) {}
DESCRIBE(PinataAnimationSkeletonController) {}
DESCRIBE(ConstructionBoxSkeletonController) {}
DESCRIBE(SummonerAnimationSkeletonController) {}
