/*
 * Describes the five animation names as fields and the look controller as optional.
 */
#include "level/objects/pigs/PigAnimationSkeletonController.h"

#include "engine/reflect/Describe.h"
#include "level/objects/animation/LookDirectionController.h"

DESCRIBE(PigAnimationSkeletonController) {
    FIELDS(Idle, Stunned, Damage, Worried, SuperWorried);
    OPTIONAL_FIELDS(m_lookDirectionController);
}
