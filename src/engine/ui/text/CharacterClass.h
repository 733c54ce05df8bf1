#pragma once

// Unicode's general categories. Safe on any thread.
namespace CharacterClass {

// "Other": control, format, surrogate, private-use and unassigned characters.
bool IsNonPrinting(char32_t character);
// "Other Symbol".
bool IsPictograph(char32_t character);

} // namespace CharacterClass
