/*
 * Turns a dotted class name from a tutorial into a described type by trying the caller's prefixes
 * in order, so that order decides which namespace wins when two hold the same name.
 */
#include "tutorial/TutorialTypes.h"

#include "engine/reflect/TypeInfo.h"

namespace {

// "Lumo.Meta.ShopPopup" is Meta::ShopPopup here, and "Lumo.TutorialPopup" plain TutorialPopup.
std::string CppName(std::string dotted) {
    if (dotted.starts_with("Lumo.")) dotted.erase(0, 5);
    std::string name;
    for (const char letter : dotted) {
        if (letter == '.')
            name += "::";
        else
            name += letter;
    }
    return name;
}

} // namespace

const TypeInfo* TutorialTypes::Resolve(const std::string& name, std::initializer_list<std::string_view> prefixes) {
    // Without this an empty name would send the bare prefixes to the lookup.
    if (name.empty()) return nullptr;
    for (const std::string_view prefix : prefixes) {
        if (const TypeInfo* type = TypeInfo::Find(CppName(std::string(prefix) + name))) return type;
    }
    return nullptr;
}
