/*
 * Fades a whole group of graphics on each change of the button's state. The group is looked up
 * once, on waking or at the first transition, and then kept, so graphics added beneath the target
 * later are not tinted.
 */
#include "core/util/ui/MultiGraphicButton.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Graphic.h"

DESCRIBE(MultiGraphicButton) {}

void MultiGraphicButton::OnAwake() {
    Super::OnAwake();
    UpdateTargetGraphics();
}

void MultiGraphicButton::DoStateTransition(SelectionState state, bool instant) {
    // Fills the list if waking has not done so yet, since the loop dereferences it.
    UpdateTargetGraphics();
    for (const Ref<Graphic>& graphic : *m_targetGraphics) {
        // A graphic may have been destroyed since the list was made.
        if (graphic) {
            graphic->CrossFadeColor(Colors().Of(state), instant ? 0 : Colors().fadeDuration);
        }
    }
}

std::vector<Ref<Graphic>> MultiGraphicButton::FindTargetGraphics() const {
    const Ref<Graphic> target = TargetGraphic();
    return target ? target->GetComponentsInChildren<Graphic>(Inactive::Include) : std::vector<Ref<Graphic>>();
}

void MultiGraphicButton::UpdateTargetGraphics() {
    // Tests whether a lookup has been made, not whether it found something: an empty list is kept
    // too.
    if (!m_targetGraphics) {
        m_targetGraphics = FindTargetGraphics();
    }
}
