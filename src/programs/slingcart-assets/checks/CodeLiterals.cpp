/*
 * Scans C++ as plain text for string literals that name a text, a sound or a sprite.
 * FindNamingLiterals hops from one quote or slash to the next, EndOfQuoted finds where a literal
 * ends, and KindOf judges it by its content and the code around it. For rich text, SpritesOf then
 * draws the sprite keys from the markup. Line comments are skipped, so an apostrophe in one does
 * not open a literal.
 */
#include "programs/slingcart-assets/checks/CodeLiterals.h"

#include "engine/ui/text/Markup.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr size_t npos = std::string_view::npos;
// Shorter groups are not taken for text ids: in "UI/shop" the slash is at index 2, so it is passed
// over.
constexpr size_t ShortestGroup = 3;
constexpr std::string_view WhiteSpace = " \t\r\n";
constexpr std::string_view BeforeASound[] = {"PostEvent(", "StopPlayingEvent(", "PlaySound(", "Sound ="};

// Takes an unsigned char, since std::isalnum is undefined for negative values.
bool IsNameCharacter(unsigned char character) {
    return std::isalnum(character) || character == '_';
}

bool IsTextId(std::string_view text) {
    const size_t slash = text.find('/');
    // The last character must be a letter or digit, so a bare prefix such as "SHOP/" is no id.
    if (slash == npos || slash < ShortestGroup || !std::isalnum(static_cast<unsigned char>(text.back()))) {
        return false;
    }
    const auto isOfAGroup = [](unsigned char character) { return std::isupper(character) || character == '_'; };
    const auto isOfAPath = [](char character) { return IsNameCharacter(character) || character == '/'; };
    return std::all_of(text.begin(), text.begin() + slash, isOfAGroup) &&
           std::all_of(text.begin() + slash, text.end(), isOfAPath);
}

// Empty when the literal, from its opening quote to past its closing one, names nothing.
std::string KindOf(std::string_view code, size_t begin, size_t end) {
    const std::string_view text = code.substr(begin + 1, end - begin - 2);
    // Trailing white space is cut, so the code before the literal in `clickSound = "Tap"` ends
    // with "Sound =", even when the literal is on the next line. With nothing before it, npos + 1
    // wraps to 0 and this is empty.
    const std::string_view before = code.substr(0, code.substr(0, begin).find_last_not_of(WhiteSpace) + 1);
    const size_t next = code.find_first_not_of(WhiteSpace, end);
    // Only what follows the literal on its own line is searched for the comment. On a last line
    // without a newline the length is huge, and substr cuts it to fit.
    const std::string_view restOfLine = code.substr(end, code.find('\n', end) - end);
    if (text.empty() || before.ends_with('+') || (next != npos && code[next] == '+') ||
        restOfLine.find("// unchecked") != npos) {
        return "";
    }
    if (IsTextId(text)) {
        return "text";
    }
    if (text.find("<sprite") != npos) {
        return "sprite";
    }
    const auto comesBefore = [before](std::string_view ending) { return before.ends_with(ending); };
    const bool isSound = std::any_of(std::begin(BeforeASound), std::end(BeforeASound), comesBefore) &&
                         std::all_of(text.begin(), text.end(), IsNameCharacter);
    return isSound ? "sound" : "";
}

// The sprites that rich text in a literal asks for, but for those whose name is filled in as it runs ("{0}").
std::vector<std::string> SpritesOf(std::string_view literal) {
    std::string text;
    for (size_t at = 0; at < literal.size(); ++at) {
        // Drops the backslash of an escape and keeps the character after it, so \" becomes a plain
        // quote before the markup is parsed.
        at += literal[at] == '\\' && at + 1 < literal.size() ? 1 : 0;
        text += literal[at];
    }
    std::vector<std::string> keys;
    for (const InlineSpriteTag& tag : Markup::Parse(text).sprites) {
        if (tag.Key().find('{') == npos) {
            keys.push_back(tag.Key());
        }
    }
    return keys;
}

// Past the closing quote, or at the end of the line when there is none, as after a digit separator.
size_t EndOfQuoted(std::string_view code, size_t begin) {
    size_t at = begin + 1;
    while (at < code.size() && code[at] != code[begin] && code[at] != '\n') {
        // An escaped character is stepped over whole, so \" does not end the literal. This can
        // pass the end of the code, which the min below corrects.
        at += code[at] == '\\' ? 2 : 1;
    }
    return std::min(at + 1, code.size());
}

} // namespace

std::vector<NamingLiteral> FindNamingLiterals(std::string_view code) {
    std::vector<NamingLiteral> literals;
    for (size_t at = code.find_first_of("\"'/"); at != npos; at = code.find_first_of("\"'/", at)) {
        if (code[at] == '/') {
            // Goes to the newline after a comment, or one past a lone slash. If the comment ends
            // the code, this is npos, the next search finds nothing and the loop ends.
            at = code.substr(at).starts_with("//") ? code.find('\n', at) : at + 1;
            continue;
        }
        const size_t end = EndOfQuoted(code, at);
        // Character literals are measured too, so that the quote in '"' does not open a string,
        // but they name nothing.
        if (const std::string kind = code[at] == '"' ? KindOf(code, at, end) : ""; !kind.empty()) {
            const int line = static_cast<int>(std::count(code.begin(), code.begin() + at, '\n')) + 1;
            const std::string_view text = code.substr(at + 1, end - at - 2);
            if (kind == "sprite") {
                for (const std::string& key : SpritesOf(text)) {
                    literals.push_back({kind, key, line});
                }
            } else {
                literals.push_back({kind, std::string(text), line});
            }
        }
        at = end;
    }
    return literals;
}
