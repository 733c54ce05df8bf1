#pragma once

#include <string_view>

#include "engine/async/Observable.h"
#include "ui/localization/Localization.h"
#include "ui/localization/TextArguments.h"

// A text as it was looked up.
struct LocaleParameters {
    // Replaces each "{name}", one argument after the other.
    std::string InsertArguments(const TextArguments& arguments) const;

    std::string translation;
    LocalizationMeta::Parameters parameters;
};

// The mark between the whole and the fraction of a number in a locale such as "de-DE": a comma where the language
// writes one, else a point.
char DecimalMark(std::string_view locale);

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
