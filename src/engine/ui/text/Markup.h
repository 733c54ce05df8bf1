#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

// What the tags around one character say about it.
struct CharacterStyle {
    std::optional<Color> color;
    // The character's size is `fixedSize + relativeSize * the label's size`.
    float relativeSize = 1;
    float fixedSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    // Indices into StyledText's lists, or -1.
    int link = -1;
    int sprite = -1;
};

// A picture in the text, asked for by name or, when that is empty, by its place in the label's sprite set.
struct InlineSpriteTag {
    std::string name;
    int index = -1;

    // What the label's sprite set is asked for: "Check", or "16".
    std::string Key() const { return name.empty() ? std::to_string(index) : name; }
};

// A text with its tags taken out: one style for each character.
struct StyledText {
    // Stands for an inline sprite in `characters`.
    static constexpr char32_t SpriteCharacter = 0xFFFC;

    std::u32string characters;
    std::vector<CharacterStyle> styles;
    std::vector<std::string> links;
    std::vector<InlineSpriteTag> sprites;
};

// Reads rich text: b, i, u, s, color, size, link, sprite, br and noparse. Anything else in angle brackets is shown as
// it stands, a tag left open lasts to the end, and bytes that are not UTF-8 become U+FFFD.
namespace Markup {

StyledText Parse(std::string_view text);
StyledText Plain(std::string_view text);

// Rich text that shows exactly `text`, for putting a player's words inside a tagged sentence.
std::string Escape(std::string_view text);
// The same, set apart in a writing direction of its own, so that a name of either direction, or one that tries to turn
// the text, leaves the words of the sentence around it in their order.
std::string Isolate(std::string_view text);

// What is left to read once the tags are gone.
std::string Strip(std::string_view text);

} // namespace Markup
