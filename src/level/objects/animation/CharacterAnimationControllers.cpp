/*
 * Registers the controllers for reflection; the summoner alone lists a field, its clip name.
 */
#include "level/objects/animation/CharacterAnimationControllers.h"

#include "engine/reflect/Describe.h"

#include <stdexcept>

DESCRIBE(GenericSkeletonAnimationController) {}
DESCRIBE(GenericUISkeletonAnimationController) {}
DESCRIBE(ParachuteAnimationSkeletonController) {}
DESCRIBE(FireflyAnimationSkeletonController) {}
DESCRIBE(FireflyMamaAnimationSkeletonController) {}
DESCRIBE(HatchlingsAnimationSkeletonController) {}
DESCRIBE(MaskAnimationSkeletonController) {}
DESCRIBE(PinataAnimationSkeletonController) {}
DESCRIBE(ConstructionBoxSkeletonController) {}

DESCRIBE(SummonerAnimationSkeletonController) {
    FIELDS(m_activate);
}

// The base method is virtual, so a caller holding a plain AnimationSkeletonController can meet
// this exception too.
void GenericUISkeletonAnimationController::SetSortingLayer(const std::string&, int) {
    throw std::logic_error("A rig under a canvas has no sorting layer of its own: " + Name());
}
