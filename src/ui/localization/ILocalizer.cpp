#include "ui/localization/ILocalizer.h"

#include "engine/base/Strings.h"

std::string LocaleParameters::InsertArguments(const TextArguments& arguments) const {
    std::string text = translation;
    for (const auto& [name, value] : arguments) {
        text = Strings::Replace(text, "{" + name + "}", value.text);
    }
    return text;
}
