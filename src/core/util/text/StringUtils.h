#pragma once

#include <string>
#include <string_view>
#include <vector>

class Font;
class InlineSprites;

namespace StringUtils {

// 32 lower-case hex digits. A file that cannot be read gives empty text.
std::string MD5(std::string_view text);
std::string MD5FromFile(const std::string& filePath);

// Removes or replaces what neither the font nor a sprite can show. Only a sprite can show a character above U+FFFF, and
// joiners and variation selectors always go. Without a font nothing changes.
std::string FilterString(std::string_view input, const Font* font, const InlineSprites* sprites = nullptr,
                         std::string_view replacement = {});
// One trimmed line without zero-width spaces.
std::string ValidateString(std::string_view input);

// "LevelStart" gives "level_start".
std::string PascalCaseToSnakeCase(std::string_view value);
// Whether it holds any Arabic letter.
bool IsArabic(std::string_view text);
// There is no numeral above C. Empty below 1.
std::string IntegerToRomanNumerals(int value);
int CountLines(std::string_view text);
std::string Join(std::string_view delimiter, const std::vector<std::string>& collection);

} // namespace StringUtils
