#pragma once

#include <string>
#include <string_view>

// Code points of UTF-8 text. A malformed byte reads as the replacement character. Limits on names and messages are
// agreed with the server in UTF-16 units, where a code point above U+FFFF counts twice.
namespace Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

// Reads the code point at a byte position inside the text, and moves the position past it.
char32_t Next(std::string_view text, size_t& position);
void Append(std::string& text, char32_t codePoint);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
std::string Encode(char32_t codePoint);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

bool IsValid(std::string_view text);
size_t Length(std::string_view text);
size_t Utf16Length(std::string_view text);
// The longest start of the text that fits the limit, never splitting a code point.
std::string TruncateUtf16(std::string_view text, size_t maxUnits);

bool IsSpace(char32_t codePoint);
bool IsLetterOrDigit(char32_t codePoint);
char32_t ToLower(char32_t codePoint);
char32_t ToUpper(char32_t codePoint);

} // namespace Utf8
