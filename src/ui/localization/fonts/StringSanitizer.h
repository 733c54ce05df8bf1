#pragma once

#include <string>
#include <vector>

// Strips from a text what no font needs to draw. Safe on any thread.
namespace StringSanitizer {

// Without tags, placeholders, pictographs, control characters and spaces.
std::u32string Sanitize(std::string_view text);
bool IsVariationSelector(char32_t character);
// What is left of all the texts, each character once, in order of first appearance.
std::u32string DistinctCharacters(const std::vector<std::string>& texts);

} // namespace StringSanitizer
