/*
 * Names the pointer's authored fields; the style and the target elements are required, the rest
 * are optional.
 */
#include "tutorial/PlayButtonPointerDefinition.h"

#include "engine/reflect/Describe.h"

DESCRIBE(PlayButtonPointerDefinition) {
    FIELDS(m_pointerStyleType, m_elements);
    OPTIONAL_FIELDS(m_moveDuration, m_waitBeforeSequence, m_waitBetweenSequences, m_viewportOffset, m_rotationAngle,
                    m_flip, m_localizationKey, m_localizationArgument);
}
