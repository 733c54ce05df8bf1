/*
 * Asks HarfBuzz's default Unicode functions for a character's general category and judges the
 * character by it.
 */
#include "engine/ui/text/CharacterClass.h"

#include <hb.h>

namespace {

hb_unicode_general_category_t CategoryOf(char32_t character) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
}

} // namespace

bool CharacterClass::IsNonPrinting(char32_t character) {
    // HarfBuzz numbers control, format, unassigned, private-use and surrogate before all others.
    return CategoryOf(character) <= HB_UNICODE_GENERAL_CATEGORY_SURROGATE;
}

bool CharacterClass::IsPictograph(char32_t character) {
    return CategoryOf(character) == HB_UNICODE_GENERAL_CATEGORY_OTHER_SYMBOL;
}
