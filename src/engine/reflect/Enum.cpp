/*
 * Turns enumeration values into text and back. The constructor and Parse cut their input with the
 * same SplitNames, so a list of enumerators and a set of flags follow one syntax, and Parse joins
 * the pieces with a bitwise or.
 */
#include "engine/reflect/Enum.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

std::vector<std::string_view> SplitNames(std::string_view text) {
    constexpr std::string_view separators = ",| ";
    std::vector<std::string_view> names;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        // With no further separator `end` is npos: substr then stops at the end of the text, and
        // the next search, starting at npos, ends the loop.
        names.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return names;
}

bool SameName(std::string_view a, std::string_view b, bool ignoreCase) {
    const auto sameLetter = [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); };
    return ignoreCase ? std::ranges::equal(a, b, sameLetter) : a == b;
}

std::optional<std::int64_t> ParseOne(const std::vector<EnumInfo::Entry>& entries, std::string_view name,
                                     bool ignoreCase) {
    for (const EnumInfo::Entry& entry : entries) {
        if (SameName(entry.name, name, ignoreCase)) {
            return entry.value;
        }
    }
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The digits must fill the whole name, so "12a" is refused.
    return error == std::errc() && end == name.data() + name.size() ? std::optional(number) : std::nullopt;
}

} // namespace

EnumInfo::EnumInfo(std::string_view commaSeparatedNames, const std::vector<std::int64_t>& values) {
    for (const std::string_view name : SplitNames(commaSeparatedNames)) {
        // The size before the insertion is the index of the matching value, so there must be at
        // least as many values as names.
        m_entries.push_back({std::string(name), values[m_entries.size()]});
    }
}

std::string EnumInfo::NameOf(std::int64_t value) const {
    const auto entry = std::ranges::find(m_entries, value, &Entry::value);
    return entry != m_entries.end() ? entry->name : std::to_string(value);
}

std::optional<std::int64_t> EnumInfo::Parse(std::string_view text, bool ignoreCase) const {
    // Stays empty when the text holds separators alone, which gives nothing rather than 0. With
    // Cobb = 1 and Flick = 2, "Cobb|Flick" gives 3.
    std::optional<std::int64_t> combined;
    for (const std::string_view name : SplitNames(text)) {
        const auto value = ParseOne(m_entries, name, ignoreCase);
        if (!value) {
            return std::nullopt;
        }
        combined = combined.value_or(0) | *value;
    }
    return combined;
}
