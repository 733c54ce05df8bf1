#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The names of an enumeration's values.
class EnumInfo {
public:
    struct Entry {
        std::string name;
        std::int64_t value;
    };

    EnumInfo(std::string_view commaSeparatedNames, const std::vector<std::int64_t>& values);

    template <class... Values>
    static EnumInfo Of(std::string_view names, Values... values) {
        return EnumInfo(names, {static_cast<std::int64_t>(values)...});
    }

    const std::vector<Entry>& Entries() const { return m_entries; }
    // The number as text when the value has no name.
    std::string NameOf(std::int64_t value) const;
    // Takes a name, a number, or several of them joined by "|" or "," for a set of flags.
    std::optional<std::int64_t> Parse(std::string_view text, bool ignoreCase = false) const;

private:
    std::vector<Entry> m_entries;
};

// Names an enumeration's values. Goes after the enumeration, in its namespace; inside a class, write `friend` first.
//
//     enum class BirdType { None, Cobb, Flick };
//     ENUM_NAMES(BirdType, None, Cobb, Flick)
#define ENUM_NAMES(Enum, ...)                                                     \
    inline const ::EnumInfo& NamesOfEnum(Enum) {                                  \
        using enum Enum;                                                          \
        static const ::EnumInfo info = ::EnumInfo::Of(#__VA_ARGS__, __VA_ARGS__); \
        return info;                                                              \
    }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { NamesOfEnum(value); };

template <NamedEnum E>
std::string EnumName(E value) {
    return NamesOfEnum(value).NameOf(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
    const auto value = NamesOfEnum(E{}).Parse(text, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumInfo::Entry& entry : NamesOfEnum(E{}).Entries()) {
        values.push_back(static_cast<E>(entry.value));
    }
    return values;
}
