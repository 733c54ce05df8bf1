/*
 * Lists the sub-steps as optional, so a step may name none.
 */
#include "tutorial/TABehaviour.h"

#include "engine/reflect/Describe.h"

DESCRIBE(TABehaviour) {
    OPTIONAL_FIELDS(m_subBehaviours);
}
