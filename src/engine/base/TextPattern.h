#pragma once

#include <memory>
#include <string>
#include <string_view>

// A regular expression in Perl's syntax, look-behind included, compiled once and used as often as wanted. A faulty
// pattern throws std::invalid_argument.
//
//     static const TextPattern capitals("(?<!^)(?=[A-Z])");
//     capitals.ReplaceAll("LevelStart", "_")   // "Level_Start"
class TextPattern {
public:
    explicit TextPattern(std::string_view pattern);
    TextPattern(TextPattern&&) noexcept;
    TextPattern& operator=(TextPattern&&) noexcept;
    ~TextPattern();

    // Every match, empty ones included, gives way to the replacement, which is taken as it stands.
    std::string ReplaceAll(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;
    std::unique_ptr<Compiled> m_compiled;
};
