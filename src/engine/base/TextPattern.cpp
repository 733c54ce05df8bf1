/*
 * Keeps the Boost expression behind a pointer, so that the header needs no Boost, and turns
 * Boost's compile errors into std::invalid_argument.
 */
#include "engine/base/TextPattern.h"

#include <stdexcept>

#include <boost/regex.hpp>

struct TextPattern::Compiled {
    boost::regex expression;
};

TextPattern::TextPattern(std::string_view pattern) {
    try {
        m_compiled = std::make_unique<Compiled>(Compiled{boost::regex(pattern.begin(), pattern.end())});
    } catch (const boost::regex_error& error) {
        throw std::invalid_argument("Faulty pattern \"" + std::string(pattern) + "\": " + error.what());
    }
}

// Defaulted here, where Compiled is complete and unique_ptr can delete it. A moved-from pattern
// holds no expression and must be assigned again before ReplaceAll().
TextPattern::TextPattern(TextPattern&&) noexcept = default;
TextPattern& TextPattern::operator=(TextPattern&&) noexcept = default;
TextPattern::~TextPattern() = default;

std::string TextPattern::ReplaceAll(std::string_view text, std::string_view replacement) const {
    std::string result;
    // Without format_literal, a "$1" in the replacement would insert a captured group.
    boost::regex_replace(std::back_inserter(result), text.begin(), text.end(), m_compiled->expression,
                         std::string(replacement), boost::regex_constants::format_literal);
    return result;
}
