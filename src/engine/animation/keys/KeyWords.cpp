/*
 * Splits a phrase into words and turns words into numbers, vectors and colours. An object hands
 * out its words in order through m_next, while the static functions work alone. Value answers a
 * bad word with an empty result; Number and the Next functions throw.
 */
#include "engine/animation/keys/KeyWords.h"

#include <fmt/core.h>
#include <charconv>
#include <cmath>

namespace {

std::optional<float> ToNumber(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so "3px" is refused, as are "inf" and "nan", which
    // from_chars accepts.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

std::optional<Vector4> ToColor(std::string_view digits) {
    unsigned bits = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
    if (error != std::errc() || end != digits.data() + digits.size() || (digits.size() != 6 && digits.size() != 8)) {
        return std::nullopt;
    }
    if (digits.size() == 6) {
        // Six digits get full alpha: ff8000 becomes ff8000ff, which is read as about 1, 0.5, 0 and
        // 1.
        bits = bits << 8 | 0xff;
    }
    return Vector4(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0f;
}

} // namespace

KeyWords::KeyWords(std::string_view text) : m_words(Split(text)) {}

std::string KeyWords::Next() {
    if (AtEnd()) {
        throw JsonError(m_words.empty() ? "it is empty" : fmt::format("more must follow \"{}\"", m_words.back()));
    }
    return m_words[m_next++];
}

Vector4 KeyWords::NextValue() {
    const std::string word = Next();
    if (const auto value = Value(word)) {
        return *value;
    }
    throw JsonError(fmt::format("\"{}\" is not a number, a pair or a colour", word));
}

float KeyWords::Number(std::string_view word) {
    if (const auto number = ToNumber(word)) {
        return *number;
    }
    throw JsonError(fmt::format("\"{}\" is not a number", word));
}

std::optional<Vector4> KeyWords::Value(std::string_view word) {
    if (word.starts_with('#')) {
        return ToColor(word.substr(1));
    }
    const std::vector<std::string> parts = Split(word, ',');
    if (parts.empty() || parts.size() > 4) {
        return std::nullopt;
    }
    // Places that are not given stay 1, so "1,0,0" used as a colour is opaque.
    Vector4 value(1);
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto number = ToNumber(parts[i]);
        if (!number) {
            return std::nullopt;
        }
        value[static_cast<int>(i)] = *number;
    }
    return parts.size() == 1 ? Vector4(value.x) : value;
}

std::vector<std::string> KeyWords::Split(std::string_view text, char separator) {
    std::vector<std::string> words(1);
    int depth = 0;
    for (const char letter : text) {
        // Inside brackets the separator is kept as text: "0:say(hi there) 1:end" gives two words.
        depth += (letter == '(') - (letter == ')');
        if (letter != separator || depth > 0) {
            words.back() += letter;
        } else if (!words.back().empty()) {
            // A new word is begun only after one with letters, so repeated separators add no empty
            // words.
            words.emplace_back();
        }
    }
    if (words.back().empty()) {
        words.pop_back();
    }
    return words;
}
