#pragma once

#include "engine/base/Json.h"
#include "engine/base/Vector.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reads the short phrases of which animation files are made, word by word. Spaces inside brackets do not part words.
class KeyWords {
public:
    explicit KeyWords(std::string_view text);

    bool AtEnd() const { return m_next == m_words.size(); }
    // These throw JsonError when the next word is missing or of another kind.
    std::string Next();
    float NextNumber() { return Number(Next()); }
    Vector4 NextValue();

    static float Number(std::string_view word);
    // "2" (which fills all four places), "2,-1", "1,1,1,.5", "#rrggbb" or "#rrggbbaa".
    static std::optional<Vector4> Value(std::string_view word);
    static std::vector<std::string> Split(std::string_view text, char separator = ' ');

private:
    std::vector<std::string> m_words;
    size_t m_next = 0;
};

// Runs a piece of reading, and puts `place` in front of the message of whatever it throws.
template <class Function>
void ReadingAt(std::string_view place, Function&& read) {
    try {
        read();
    } catch (const std::runtime_error& error) {
        throw JsonError(std::string(place) + ": " + error.what());
    }
}
