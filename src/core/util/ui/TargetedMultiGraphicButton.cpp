/*
 * Gives the base button, as its graphics to tint, the list of a MultiGraphicButtonTargets on the
 * same object, or none without one.
 */
#include "core/util/ui/TargetedMultiGraphicButton.h"

#include "engine/reflect/Describe.h"

DESCRIBE(MultiGraphicButtonTargets) {
    OPTIONAL_FIELDS(m_targets);
}

DESCRIBE(TargetedMultiGraphicButton) {}

std::vector<Ref<Graphic>> TargetedMultiGraphicButton::FindTargetGraphics() const {
    const auto listed = GetComponent<MultiGraphicButtonTargets>();
    return listed ? listed->Targets() : std::vector<Ref<Graphic>>();
}
