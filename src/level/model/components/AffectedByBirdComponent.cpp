/*
 * Passes one call on to each sibling that implements IAffectedByBird, skipping references that are
 * empty.
 */
#include "level/model/components/AffectedByBirdComponent.h"

#include "engine/reflect/Describe.h"

DESCRIBE(AffectedByBirdComponent) {
    INJECTS(m_affectedByBirds);
}

void AffectedByBirdComponent::AffectedByBird() {
    for (const Ref<IAffectedByBird>& affected : m_affectedByBirds) {
        if (affected) affected->OnAffectedByBird();
    }
}
