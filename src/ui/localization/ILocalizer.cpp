/*
 * Fills arguments into translated text, and writes numbers and dates in the manner of a locale.
 * InsertArguments replaces the plain placeholders of an argument first, then has PluralForm choose
 * among the forms written for it. The rules look only at the language, the part of the locale
 * before a hyphen or underscore, and fall back to a default for languages they do not list.
 */
#include "ui/localization/ILocalizer.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

std::string_view LanguageOf(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("-_"));
}

// Puts the chosen form in place of each "{name|...}" of one argument.
std::string ChooseForms(std::string text, const std::string& name, const std::string& number, std::string_view locale) {
    const std::string opening = "{" + name + "|";
    for (size_t open = text.find(opening); open != std::string::npos; open = text.find(opening, open)) {
        const size_t close = text.find('}', open);
        // Without a closing brace the rest of the text stays as it is.
        if (close == std::string::npos) {
            break;
        }
        const std::vector<std::string> forms =
            Strings::Split(text.substr(open + opening.size(), close - open - opening.size()), "|");
        // In English, "{n|file|files}" with 3 gives index 1, "files". An index past the end, such
        // as the 99 for a number that cannot be judged, is brought down to the last form.
        const std::string& form = forms[std::min(PluralForm(locale, number), forms.size() - 1)];
        text.replace(open, close + 1 - open, form);
        // Goes on behind the inserted form, so that it is not searched again.
        open += form.size();
    }
    return text;
}

} // namespace

std::string LocaleParameters::InsertArguments(const TextArguments& arguments) const {
    std::string text = translation;
    for (const auto& [name, value] : arguments) {
        text =
            Strings::Replace(text, "{" + name + "}", value.wholeNumber ? GroupDigits(locale, value.text) : value.text);
        // Takes the raw number, since grouping marks would keep PluralForm from reading it.
        text = ChooseForms(std::move(text), name, value.text, locale);
    }
    return text;
}

// Gives the index of the form to use, counted in the order in which the translation lists them.
// Anything but a plain whole number, such as 1.5, gives Last.
size_t PluralForm(std::string_view locale, std::string_view number) {
    constexpr size_t Last = 99;
    std::string_view digits = number;
    if (digits.starts_with('-') || digits.starts_with('+')) {
        digits.remove_prefix(1);
    }
    // Nine digits at most, so that the value fits even a long of 32 bits.
    if (digits.empty() || digits.size() > 9 ||
        !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        return Last;
    }
    const long n = std::stol(std::string(digits));
    const long tens = n % 100;
    const long ones = n % 10;
    const std::string_view language = LanguageOf(locale);
    // So 1 and 21 give 0, 2 and 22 give 1, while 5, 11 and 12 give 2.
    if (language == "ru" || language == "uk") {
        if (ones == 1 && tens != 11) return 0;
        if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)) return 1;
        return 2;
    }
    if (language == "ar") {
        // 0, 1 and 2 have forms of their own. Beyond them the last two digits decide: 103 gives 3,
        // 111 gives 4, 100 and 102 give 5.
        if (n <= 2) return size_t(n);
        if (tens >= 3 && tens <= 10) return 3;
        if (tens >= 11) return 4;
        return 5;
    }
    return n == 1 ? 0 : 1;
}

char DecimalMark(std::string_view locale) {
    static constexpr std::array<std::string_view, 16> CommaLanguages = {"cs", "da", "de", "es", "fi", "fr", "id", "it",
                                                                        "nb", "nl", "pl", "pt", "ru", "sv", "tr", "uk"};
    const std::string_view language = LanguageOf(locale);
    return std::ranges::find(CommaLanguages, language) != CommaLanguages.end() ? ',' : '.';
}

std::string GroupDigits(std::string_view locale, std::string_view number) {
    constexpr size_t GroupedFrom = 5;
    const size_t sign = number.starts_with('-') ? 1 : 0;
    const std::string_view digits = number.substr(sign);
    // 1234 stays as it is, while 12345 becomes 12,345 in English. A number with a fraction is
    // returned unchanged too.
    if (digits.size() < GroupedFrom || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::string(number);
    }
    const std::string_view language = LanguageOf(locale);
    // The no-break space keeps a number from being split across two lines.
    const std::string_view mark = language == "de" ? "." : language == "ru" || language == "uk" ? "\u00A0" : ",";
    std::string grouped(number.substr(0, sign));
    for (size_t i = 0; i < digits.size(); ++i) {
        // A mark goes wherever a multiple of three digits is still to come: in 12345 before the 3.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += mark;
        grouped += digits[i];
    }
    return grouped;
}

std::string DateAndTime(std::string_view locale, DateTime moment) {
    struct Way {
        std::string_view language, date, joint, time;
    };
    // The joints stand apart from the patterns, whose letters would be read as fields.
    static constexpr Way Ways[] = {
        {"en", "M/d/yyyy", " ", "h:mm tt"},
        {"de", "dd.MM.yyyy", " um ", "HH:mm"},
        {"ru", "dd.MM.yyyy", " в ", "H:mm"},
        {"ar", "dd/MM/yyyy", " الساعة ", "HH:mm"},
    };
    const auto found = std::ranges::find(Ways, LanguageOf(locale), &Way::language);
    // A language without an entry gets the English way, which therefore has to stay first.
    const Way& way = found != std::end(Ways) ? *found : Ways[0];
    return moment.ToString(way.date) + std::string(way.joint) + moment.ToString(way.time);
}
