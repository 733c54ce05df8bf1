#include "ui/localization/ILocalizer.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <array>

std::string LocaleParameters::InsertArguments(const TextArguments& arguments) const {
    std::string text = translation;
    for (const auto& [name, value] : arguments) {
        text = Strings::Replace(text, "{" + name + "}", value.text);
    }
    return text;
}

char DecimalMark(std::string_view locale) {
    static constexpr std::array<std::string_view, 16> CommaLanguages = {"cs", "da", "de", "es", "fi", "fr", "id", "it",
                                                                        "nb", "nl", "pl", "pt", "ru", "sv", "tr", "uk"};
    const std::string_view language = locale.substr(0, locale.find_first_of("-_"));
    return std::ranges::find(CommaLanguages, language) != CommaLanguages.end() ? ',' : '.';
}
