/*
 * Lists Template and Weight as the described fields of an entry.
 */
#include "core/util/rules/RandomWeightedTemplate.h"

#include "engine/reflect/Describe.h"

DESCRIBE(RandomWeightedTemplate) {
    FIELDS(Template, Weight);
}
