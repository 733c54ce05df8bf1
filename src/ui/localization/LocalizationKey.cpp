/*
 * Registers the key's single field as a text id for reflection.
 */
#include "ui/localization/LocalizationKey.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LocalizationKey) {
    FIELD(Value).TextId();
}
