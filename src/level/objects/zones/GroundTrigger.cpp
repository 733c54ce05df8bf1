/*
 * Passes a trigger contact with a ground object on to the nearest listener, and does nothing if
 * there is none.
 */
#include "level/objects/zones/GroundTrigger.h"

#include "core/util/scene/MiscUtils.h"
#include "engine/reflect/Describe.h"

DESCRIBE(GroundTrigger) {}

void GroundTrigger::OnTriggerEnter(const Collision& collision) {
    const auto listener = GetComponentInParent<IDropToCollect>();
    if (listener && collision.otherObject && MiscUtils::IsGroundObject(*collision.otherObject)) {
        listener->OnTriggerGround();
    }
}
