/*
 * Checks a translation for words that the glossary avoids, wrong spellings, units set against
 * their numbers, and signs that differ from the English. The constructor turns the settings into
 * tables by language. CheckGlossary strips a text to what is read, splits it into words and
 * matches each against the language's patterns. Check starts with that and then tests the raw
 * text, tags and placeholders included. Both only return messages, so one object can serve many
 * texts.
 */
#include "programs/slingcart-assets/checks/TextRules.h"

#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

#include <algorithm>

#include <fmt/core.h>

namespace {

// ASCII digits and the two sets used with Arabic script.
bool IsDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

// Letters, and the marks written over them, as Arabic's vowels and its tanween.
bool IsLetter(char32_t c) {
    // The marks are named by range so that a vowelled Arabic word stays in one piece.
    const bool mark = (c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F) || c == 0x0670;
    return mark || (Utf8::IsLetterOrDigit(c) && !IsDigit(c));
}

// A line break counts as well, so a word that begins a line may be capitalised.
bool EndsSentence(char32_t c) {
    return c == U'.' || c == U'!' || c == U'?' || c == U'…' || c == U'؟' || c == U'\n';
}

// The text as it reads: without its tags, each placeholder a number, the forms of a counted word left as words.
std::u32string Readable(const std::string& text) {
    std::string plain;
    // Going byte by byte suits UTF-8, since the ASCII characters looked for here never occur
    // inside a longer sequence.
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // Only a letter or a slash after "<" makes a tag, so "<3" stays in the text, as does a tag
        // that is never closed.
        if (c == '<' && (std::isalpha(static_cast<unsigned char>(next)) || next == '/')) {
            if (const size_t close = text.find('>', i); close != std::string::npos) {
                i = close;
                continue;
            }
        }
        if (c == '{') {
            plain += '0';
            // Stops one short of the "|" or "}", as the loop then steps on to it. "{n|coin|coins}"
            // becomes "0|coin|coins}", which leaves the words "coin" and "coins" to be checked.
            // With neither sign ahead, the rest of the text is dropped.
            i = std::min(text.find_first_of("|}", i), text.size()) - 1;
        } else if (c == '\\' && next == 'n') {
            // The text holds a backslash and an n as two characters; the n is skipped so that it
            // does not join the next word.
            plain += '\n';
            ++i;
        } else {
            plain += c;
        }
    }
    return Utf8::Decode(plain);
}

struct Word {
    std::u32string letters;
    bool startsSentence = false;
};

// In "Hi. Buy 3 Coins", "Hi" and "Buy" start sentences and "Coins" does not.
std::vector<Word> WordsOf(const std::u32string& text) {
    std::vector<Word> words;
    bool sentence = true;
    Word current;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        // An apostrophe counts only between letters, so "don't" is one word, while quotes around a
        // word fall away.
        const bool apostrophe =
            (c == U'\'' || c == U'’') && !current.letters.empty() && i + 1 < text.size() && IsLetter(text[i + 1]);
        if (IsLetter(c) || apostrophe) {
            if (current.letters.empty()) current.startsSentence = sentence;
            current.letters += c;
            continue;
        }
        if (!current.letters.empty()) {
            // The exchange also empties the current word, which is how the next one is known to
            // begin.
            words.push_back(std::exchange(current, {}));
            sentence = false;
        }
        if (EndsSentence(c)) {
            sentence = true;
        } else if (IsDigit(c)) {
            // A number takes the sentence's first place, so the word after it is not excused for
            // its capital.
            sentence = false;
        }
    }
    if (!current.letters.empty()) words.push_back(current);
    return words;
}

// Letters of scripts without case are unchanged by ToLower and so are not capitals.
bool IsCapital(char32_t c) {
    return Utf8::ToLower(c) != c;
}

// "повозк*" is any word that begins so, "*فريق*" any that holds it. A word in lower case is also the same word
// capitalised where a sentence starts; a capitalised one ("Звёздн*" where the glossary writes "звёздный") is wrong
// only within a sentence.
bool Matches(const Word& word, std::u32string_view pattern) {
    const bool anyBefore = pattern.starts_with(U'*');
    const bool anyAfter = pattern.ends_with(U'*');
    // For a lone "*" both flags are set and 1 - 1 - 1 wraps round, but substr cuts that to fit, so
    // the core is empty and matches nothing.
    const std::u32string_view core =
        pattern.substr(anyBefore ? 1 : 0, pattern.size() - (anyBefore ? 1 : 0) - (anyAfter ? 1 : 0));
    if (core.empty()) return false;
    if (IsCapital(core.front()) && word.startsSentence) return false;
    std::u32string letters = word.letters;
    // Only the first letter is lowered, and only here: "Повозка" matches "повозк*" at the start of
    // a sentence but not within one. WordsOf makes no empty word, so there is a first letter.
    if (word.startsSentence) letters.front() = Utf8::ToLower(letters.front());
    const std::u32string_view shown = letters;
    if (anyBefore && anyAfter) return shown.find(core) != std::u32string_view::npos;
    if (anyAfter) return shown.starts_with(core);
    if (anyBefore) return shown.ends_with(core);
    return shown == core;
}

// An empty list holds no id, so a caller for whom no list means every text must test for that
// itself.
bool IdIsIn(const std::string& id, const std::vector<std::string>& prefixes) {
    return std::ranges::any_of(prefixes, [&id](const std::string& prefix) { return id.starts_with(prefix); });
}

std::vector<std::string> StringsOf(const Json& list) {
    std::vector<std::string> strings;
    // A setting that is absent or no list gives an empty result, which makes both lists of a
    // glossary entry optional.
    if (list.IsArray()) {
        for (const Json& item : list.Items())
            strings.push_back(item.AsString());
    }
    return strings;
}

// How often the text puts this sign before a number: "+{amount}", "-1", but not "3-5".
size_t SignsBeforeNumbers(const std::string& text, char sign) {
    size_t count = 0;
    for (size_t i = text.find(sign); i != std::string::npos; i = text.find(sign, i + 1)) {
        const bool stands = i == 0 || text[i - 1] == ' ' || text[i - 1] == '(';
        const bool beforeNumber =
            i + 1 < text.size() && (text[i + 1] == '{' || std::isdigit(static_cast<unsigned char>(text[i + 1])));
        count += stands && beforeNumber ? 1 : 0;
    }
    return count;
}

} // namespace

TextRules::TextRules(const Json& settings) {
    for (const auto& [thing, entry] : settings.Get("glossary").Members()) {
        const std::vector<std::string> texts = StringsOf(entry.Get("texts"));
        const std::vector<std::string> except = StringsOf(entry.Get("except"));
        for (const auto& [language, words] : entry.Members()) {
            // The "texts" and "except" lists are members of the entry too and are passed over
            // here; a member that is a string is taken for a language.
            if (!words.IsString()) continue;
            const std::string& line = words.AsString();
            // "cart (not trolley, wagon*)" gives the glossary word "cart" and two rules, for
            // "trolley" and "wagon*"; the 5 below is the length of "(not ". A line without such a
            // bracket makes no rule.
            const size_t open = line.find("(not ");
            const size_t close = line.find(')', open);
            if (open == std::string::npos || close == std::string::npos) continue;
            const std::string glossaryWord = Strings::Trim(line.substr(0, open));
            for (const std::string& avoided : Strings::Split(line.substr(open + 5, close - open - 5), ", ")) {
                m_avoided[language].push_back(
                    {Utf8::Decode(Strings::Trim(avoided)), thing, glossaryWord, texts, except});
            }
        }
    }
    for (const auto& [language, spellings] : settings.Get("spelling").Members()) {
        for (const auto& [wrong, right] : spellings.Members())
            m_spelling[language].emplace_back(wrong, right.AsString());
    }
    m_unitsStandApart = StringsOf(settings.Get("unitsStandApart"));
}

std::vector<std::string> TextRules::CheckGlossary(const std::string& id, const std::string& language,
                                                  const std::string& text) const {
    std::vector<std::string> faults;
    const auto avoided = m_avoided.find(language);
    if (avoided == m_avoided.end()) return faults;
    const std::vector<Word> words = WordsOf(Readable(text));
    for (const Avoided& rule : avoided->second) {
        // Without "texts" a rule holds for every id, otherwise only for ids that begin with one of
        // them. "except" wins over both.
        if ((!rule.texts.empty() && !IdIsIn(id, rule.texts)) || IdIsIn(id, rule.except)) continue;
        for (const Word& word : words) {
            if (Matches(word, rule.word)) {
                faults.push_back(
                    fmt::format("{}: \"{}\" writes \"{}\", where the glossary of the languages file "
                                "has \"{}\" ({})",
                                id, language, Utf8::Encode(word.letters), rule.glossaryWord, rule.thing));
            }
        }
    }
    return faults;
}

std::vector<std::string> TextRules::Check(const std::string& id, const std::string& language, const std::string& text,
                                          const std::string& english) const {
    std::vector<std::string> faults = CheckGlossary(id, language, text);
    if (const auto spelling = m_spelling.find(language); spelling != m_spelling.end()) {
        for (const auto& [wrong, right] : spelling->second) {
            // Searches the raw text with case as written, so a wrong spelling is also found inside
            // a longer word.
            if (text.find(wrong) != std::string::npos) {
                faults.push_back(fmt::format("{}: \"{}\" writes \"{}\", which the languages file spells \"{}\"", id,
                                             language, wrong, right));
            }
        }
    }
    if (std::ranges::find(m_unitsStandApart, language) != m_unitsStandApart.end()) {
        const std::u32string letters = Utf8::Decode(text);
        // Adding to i, instead of subtracting from the size, keeps an empty text from wrapping
        // round.
        for (size_t i = 0; i + 1 < letters.size(); ++i) {
            // A closing brace stands for the number that fills the placeholder, so "5km" and
            // "{0}km" are faults and "5 km" is not. The message shows the two characters that
            // touch, here "5k".
            if ((IsDigit(letters[i]) || letters[i] == U'}') && IsLetter(letters[i + 1])) {
                faults.push_back(fmt::format("{}: \"{}\" writes a unit against its number, \"{}\": leave a space", id,
                                             language, Utf8::Encode(letters.substr(i, 2))));
            }
        }
    }
    for (const char sign : {'+', '-'}) {
        // Counts are compared and not places, since word order differs between languages. "+{0}"
        // in English against "{0}" here gives 1 and 0, which is a fault.
        if (SignsBeforeNumbers(text, sign) != SignsBeforeNumbers(english, sign)) {
            faults.push_back(
                fmt::format("{}: \"{}\" does not put \"{}\" before a number as often as the English "
                            "text does",
                            id, language, sign));
        }
    }
    return faults;
}
