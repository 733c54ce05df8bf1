/*
 * Turns tagged or plain text into a StyledText, with one style for each character, and offers
 * helpers to escape, isolate and strip text. Parser walks the text once, appending characters in
 * the current style, and hands each '<' to ReadTag. Open tags are kept in a list, from which Close
 * rebuilds the style. A tag that cannot be applied is not an error: its '<' becomes an ordinary
 * character and reading goes on right behind it.
 */
#include "engine/ui/text/Markup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/base/PlayerText.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

namespace {

constexpr std::string_view NoParseEnd = "</noparse>";
// In bytes, counted from the '<'. A '>' further away does not end a tag, and the '<' is shown.
constexpr size_t LongestTag = 512;
constexpr float LargestRelativeSize = 8;
constexpr float LargestFixedSize = 400;

struct Tag {
    std::string name;
    std::string attribute;
    std::string value;
    bool closing = false;
};

// A quoted value runs to the matching quote and may hold spaces, or to the end when that quote is
// absent. Without quotes it ends at the first space.
std::string_view FirstValue(std::string_view text) {
    if (!text.empty() && (text.front() == '"' || text.front() == '\'')) {
        return text.substr(1, text.find(text.front(), 1) - 1);
    }
    return text.substr(0, text.find(' '));
}

// Splits `name`, `/name`, `name=value` and `name attribute=value`.
Tag SplitTag(std::string_view body) {
    Tag tag;
    tag.closing = body.starts_with('/');
    body.remove_prefix(tag.closing ? 1 : 0);

    const size_t equals = body.find('=');
    // Only what stands before the '=' is searched for a space, so spaces in a value do not split
    // the name. "sprite name=Check" gives the name "sprite", the attribute "name" and the value
    // "Check".
    const std::string_view head = body.substr(0, equals);
    const size_t space = head.find(' ');
    // Only the tag's name ignores case. Attributes and values stay as written, since link ids and
    // sprite names may depend on it.
    tag.name = Strings::ToLower(head.substr(0, space));
    if (space != std::string_view::npos) {
        tag.attribute = head.substr(space + 1);
    }
    if (equals != std::string_view::npos) {
        tag.value = FirstValue(body.substr(equals + 1));
    }
    return tag;
}

// Reads the number at the start and ignores what follows, so "150%" gives 150. Text without a
// number, or one too large for the type, gives nothing.
template <class Number>
std::optional<Number> LeadingNumber(std::string_view text) {
    // from_chars accepts a minus but no plus.
    text.remove_prefix(text.starts_with('+') ? 1 : 0);
    Number number{};
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) {
        return std::nullopt;
    }
    return number;
}

std::optional<Color> ReadColor(std::string_view value) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> Names{{
        {"white", "#FFFFFF"},
        {"black", "#000000"},
        {"red", "#FF0000"},
        {"green", "#00FF00"},
        {"blue", "#0000FF"},
        {"yellow", "#FFFF00"},
        {"orange", "#FF8000"},
        {"grey", "#808080"},
    }};
    for (const auto& [name, hex] : Names) {
        if (value == name) {
            return Color::Parse(hex);
        }
    }
    return Color::Parse(value);
}

// "150%" is relative to the label's size, "+4" and "-4" are added to it, and "40" replaces it.
bool ApplySize(CharacterStyle& style, std::string_view value) {
    const std::optional<float> number = LeadingNumber<float>(value);
    // from_chars also reads "inf" and "nan" as floats, which must not reach the layout.
    if (!number || !std::isfinite(*number)) {
        return false;
    }
    if (value.ends_with('%')) {
        // "150%" gives 1.5 and "900%" is held at 8. Both fields are set each time, so an inner
        // size replaces an outer one instead of multiplying it.
        style.relativeSize = std::clamp(*number / 100, 0.0f, LargestRelativeSize);
        style.fixedSize = 0;
    } else {
        style.relativeSize = value.front() == '+' || value.front() == '-' ? 1 : 0;
        style.fixedSize = std::clamp(*number, -LargestFixedSize, LargestFixedSize);
    }
    return true;
}

// Serves for one text: both ways of running it move the result out.
class Parser {
public:
    StyledText Run(std::string_view text) {
        while (!text.empty()) {
            const size_t open = std::min(text.find('<'), text.size());
            Append(text.substr(0, open));
            text.remove_prefix(open);
            if (!text.empty()) {
                ReadTag(text);
            }
        }
        return std::move(m_result);
    }

    StyledText RunPlain(std::string_view text) {
        Append(text);
        return std::move(m_result);
    }

private:
    // Characters and styles grow together, which keeps their indices equal. Carriage returns are
    // dropped, so a Windows line end makes one break, and tabs become spaces.
    void Append(std::string_view text) {
        for (const char32_t character : Utf8::Decode(text)) {
            if (character != U'\r') {
                m_result.characters.push_back(character == U'\t' ? U' ' : character);
                m_result.styles.push_back(m_style);
            }
        }
    }

    void ReadTag(std::string_view& text) {
        // The search also stops at another '<', so in "a < b <b>c</b>" the first one is shown and
        // the second still opens a tag.
        const size_t close = text.substr(0, LongestTag).find_first_of("<>", 1);
        if (close != std::string_view::npos && text[close] == '>') {
            const Tag tag = SplitTag(text.substr(1, close - 1));
            if (tag.name == "noparse" && !tag.closing) {
                text.remove_prefix(close + 1);
                ReadVerbatim(text);
                return;
            }
            if (tag.closing ? Close(tag.name) : Open(tag)) {
                text.remove_prefix(close + 1);
                return;
            }
        }
        // Only the '<' is used up. What follows is read again as normal text and may hold a tag of
        // its own.
        Append("<");
        text.remove_prefix(1);
    }

    // Everything up to the end mark is taken literally, tags included. Without an end mark that is
    // the rest of the text.
    void ReadVerbatim(std::string_view& text) {
        const size_t end = std::min(text.find(NoParseEnd), text.size());
        Append(text.substr(0, end));
        text.remove_prefix(std::min(end + NoParseEnd.size(), text.size()));
    }

    // Only tags that change the style are remembered as open. A break or a sprite is finished at
    // once and has nothing to close.
    bool Open(const Tag& tag) {
        if (tag.name == "br") {
            Append("\n");
            return true;
        }
        if (tag.name == "sprite") {
            return AppendSprite(tag);
        }
        if (!Apply(tag)) {
            return false;
        }
        m_open.push_back(tag);
        return true;
    }

    // Tags may close in any order, so the style is rebuilt from those that stay open.
    bool Close(const std::string& name) {
        static constexpr std::array<std::string_view, 7> Paired{"b", "i", "u", "s", "color", "size", "link"};
        const auto last = std::ranges::find(m_open.rbegin(), m_open.rend(), name, &Tag::name);
        // Searching from the back finds the innermost tag of that name, so closing an inner colour
        // brings the outer one back.
        if (last != m_open.rend()) {
            // The base of a reverse iterator points one past its element, hence the step before
            // taking it.
            m_open.erase(std::next(last).base());
            m_style = {};
            for (const Tag& tag : m_open) {
                Apply(tag);
            }
        }
        // A stray "</b>" vanishes although nothing was open, while "</br>" or an unknown closing
        // tag is shown as text.
        return std::ranges::find(Paired, name) != Paired.end();
    }

    bool Apply(const Tag& tag) {
        if (!tag.attribute.empty()) {
            return false;
        }
        if (tag.name == "b") {
            m_style.bold = true;
        } else if (tag.name == "i") {
            m_style.italic = true;
        } else if (tag.name == "u") {
            m_style.underline = true;
        } else if (tag.name == "s") {
            m_style.strike = true;
        } else if (tag.name == "link") {
            m_style.link = LinkIndex(tag.value);
        } else if (tag.name == "size") {
            return ApplySize(m_style, tag.value);
        } else if (const std::optional<Color> color = ReadColor(tag.value); color && tag.name == "color") {
            m_style.color = color;
        } else {
            return false;
        }
        return true;
    }

    // Equal ids share one entry. This also keeps the list from growing when Close applies an open
    // link again.
    int LinkIndex(const std::string& id) {
        const auto index = size_t(std::ranges::find(m_result.links, id) - m_result.links.begin());
        if (index == m_result.links.size()) {
            m_result.links.push_back(id);
        }
        return int(index);
    }

    bool AppendSprite(const Tag& tag) {
        if (tag.value.empty()) {
            return false;
        }
        // "sprite=16" asks for place 16 and "sprite=Check" for a name. With the attribute "name"
        // even digits are taken as a name.
        const std::optional<int> index = tag.attribute == "name" ? std::nullopt : LeadingNumber<int>(tag.value);
        m_result.characters.push_back(StyledText::SpriteCharacter);
        m_result.styles.push_back(m_style);
        m_result.styles.back().sprite = int(m_result.sprites.size());
        m_result.sprites.push_back(index ? InlineSpriteTag{"", *index} : InlineSpriteTag{tag.value});
        return true;
    }

    StyledText m_result;
    CharacterStyle m_style;
    std::vector<Tag> m_open;
};

} // namespace

StyledText Markup::Parse(std::string_view text) {
    return Parser().Run(text);
}

StyledText Markup::Plain(std::string_view text) {
    return Parser().RunPlain(text);
}

// Wraps each '<' on its own, so even an end mark inside the text cannot close the wrapping early:
// "a<b" becomes "a<noparse><</noparse>b".
std::string Markup::Escape(std::string_view text) {
    return Strings::Replace(text, "<", "<noparse><</noparse>");
}

// A direction of the player's own, set inside the name, would outlast the isolate's end or end it early.
std::string Markup::Isolate(std::string_view text) {
    std::u32string letters = Utf8::Decode(text);
    std::erase_if(letters, PlayerText::IsDirectionControl);
    // The isolate's marks are U+2068, which takes its direction from the first strong letter
    // inside, and U+2069, which ends it.
    return Utf8::Encode(U"\u2068") + Escape(Utf8::Encode(letters)) + Utf8::Encode(U"\u2069");
}

std::string Markup::Strip(std::string_view text) {
    std::u32string characters = Parse(text).characters;
    // Pictures have no reading, so the characters that stand for them go too.
    std::erase(characters, StyledText::SpriteCharacter);
    return Utf8::Encode(characters);
}
