/*
 * Makes the list of weighted templates known to the reflection system.
 */
#include "level/model/randomization/RandomWeightedTemplateList.h"

#include "engine/reflect/Describe.h"

DESCRIBE(RandomWeightedTemplateList) {
    FIELDS(m_templateToSpawn);
}
