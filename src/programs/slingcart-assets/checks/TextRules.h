#pragma once

#include "engine/base/Json.h"

#include <map>
#include <string>
#include <vector>

// What the languages file asks of every translation besides its placeholders: the glossary's words and not the ones
// that it lists after "not", its spelling, a space between a number and its unit where the language writes one, and
// the sign that the English text puts before a number.
class TextRules {
public:
    explicit TextRules(const Json& settings);

    // What is wrong with one translation of a text, each a sentence of its own.
    std::vector<std::string> Check(const std::string& id, const std::string& language, const std::string& text,
                                   const std::string& english) const;

private:
    // A word that a language must not use for a thing, in the ids that the glossary's entry holds for. A star stands
    // for any letters before or after it.
    struct Avoided {
        std::u32string word;
        std::string thing;
        std::string glossaryWord;
        std::vector<std::string> texts;
        std::vector<std::string> except;
    };

    std::vector<std::string> CheckGlossary(const std::string& id, const std::string& language,
                                           const std::string& text) const;

    std::map<std::string, std::vector<Avoided>> m_avoided;
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> m_spelling;
    std::vector<std::string> m_unitsStandApart;
};
