#pragma once

#include <string_view>

#include "engine/async/Observable.h"
#include "ui/localization/Localization.h"
#include "ui/localization/TextArguments.h"

// A text as it was looked up.
struct LocaleParameters {
    // Replaces each "{name}", one argument after the other, and each "{name|form|form...}" by the form that the
    // language gives the argument's number (PluralForm). A whole number's digits are grouped (GroupDigits).
    std::string InsertArguments(const TextArguments& arguments) const;

    std::string translation;
    LocalizationMeta::Parameters parameters;
    // The table's, such as "ru-RU"; the forms of a word follow its language.
    std::string locale;
};

// Which of a word's forms goes with a number in a locale's language, counted from 0, as the texts list them:
// English and German "one|other"; Russian "one|few|many" (1, 21: one; 2-4, 22-24: few; 0, 5-20, 25-30: many);
// Arabic "zero|one|two|few|many|other" (3-10 and 11-99 of each hundred). A number with a fraction takes the last
// form, and so does one past the forms given.
size_t PluralForm(std::string_view locale, std::string_view number);

// The mark between the whole and the fraction of a number in a locale such as "de-DE": a comma where the language
// writes one, else a point.
char DecimalMark(std::string_view locale);

// A whole number as the language writes it: from five digits on in groups of three, "12,345" in English and Arabic,
// "12.345" in German, "12 345" (with a space that does not break) in Russian. Anything else comes back as it is.
std::string GroupDigits(std::string_view locale, std::string_view number);

// A moment as the language writes it within a sentence: its short date, then the time of day, joined as the language
// joins them: "6/3/2025 12:00 PM", "03.06.2025 um 12:00", "03.06.2025 в 12:00", "03/06/2025 الساعة 12:00". A language
// that the game does not speak takes the English.
std::string DateAndTime(std::string_view locale, DateTime moment);

// Gives texts in the player's language. One that the language lacks comes in English, and failing that is empty.
// Arabic needs no preparing: labels join and order it themselves.
class ILocalizer {
public:
    virtual ~ILocalizer() = default;

    virtual bool IsInit() const = 0;
    // Such as "en-EN" or "es-419".
    virtual const std::string& CurrentLocale() const = 0;
    virtual bool IsArabic() const = 0;
    virtual bool IsAsian() const = 0;

    virtual LocaleParameters Resolve(const std::string& textId) const = 0;
    virtual std::string GetTranslation(const std::string& textId) const = 0;
    // Loads further fonts if the text needs them, and tells whether all of it can be drawn. It never fails.
    virtual Observable<bool> EnsureFontAtlas(const std::string& text) = 0;
    virtual void DeleteLoadedLocalization() = 0;
};
