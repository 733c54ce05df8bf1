#include "ui/localization/fonts/StringSanitizer.h"

#include "engine/base/Utf8.h"
#include "engine/ui/text/CharacterClass.h"

#include <unordered_set>

namespace {

// Beyond this lie the emoji, which are shown as pictures.
constexpr char32_t LastBasicCharacter = 0xFFFF;

// The position of the bracket that ends a tag or placeholder beginning at `start`; `start` itself when none does.
std::size_t EndOfMarkup(std::u32string_view text, std::size_t start) {
    if (text[start] != '<' && text[start] != '{') {
        return start;
    }
    const std::size_t end = text.find(text[start] == '<' ? '>' : '}', start);
    return end == text.npos || end == start + 1 ? start : end;
}

} // namespace

std::u32string StringSanitizer::Sanitize(std::string_view text) {
    const std::u32string characters = Utf8::Decode(text);
    std::u32string kept;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const char32_t character = characters[index];
        if (const std::size_t end = EndOfMarkup(characters, index); end != index) {
            index = end;
        } else if (character != ' ' && character <= LastBasicCharacter && !CharacterClass::IsNonPrinting(character) &&
                   !CharacterClass::IsPictograph(character)) {
            kept += character;
        }
    }
    return kept;
}

bool StringSanitizer::IsVariationSelector(char32_t character) {
    return character >= 0xFE00 && character <= 0xFE0F;
}

std::u32string StringSanitizer::DistinctCharacters(const std::vector<std::string>& texts) {
    std::unordered_set<char32_t> seen;
    std::u32string distinct;
    for (const std::string& text : texts) {
        for (const char32_t character : Sanitize(text)) {
            if (!Utf8::IsSpace(character) && !IsVariationSelector(character) && seen.insert(character).second) {
                distinct += character;
            }
        }
    }
    return distinct;
}
