/*
 * Looks values up in a tree of nested JSON objects by a path such as "SHOP/processing". The same
 * walk serves texts, groups and the proportions of single texts, so one id fits both trees.
 * Lookups answer a missing value with null, nothing or defaults; merging a group is what changes a
 * table.
 */
#include "ui/localization/Localization.h"

#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"

namespace {

// What the last piece of the id names. A piece before it that names no group is passed over.
const Json* Walk(const Json& tree, std::string_view id) {
    const Json* group = &tree;
    const Json* value = nullptr;
    for (const std::string& piece : Strings::Split(id, "/")) {
        value = group->Find(piece);
        // A piece that is missing ends the walk, unlike one that names a text.
        if (!value) {
            return nullptr;
        }
        // With "SHOP/title/buy", where "title" is a text, the group stays SHOP and "buy" is looked
        // up there.
        if (value->IsObject()) {
            group = value;
        }
    }
    return value;
}

void CollectStrings(const Json& value, std::vector<std::string>& texts) {
    if (value.IsString()) {
        texts.push_back(value.AsString());
    } else if (value.IsObject()) {
        for (const auto& [name, member] : value.Members()) {
            CollectStrings(member, texts);
        }
    }
}

} // namespace

DESCRIBE(Localization) {
    FIELDS(name, timestamp, strings);
}

DESCRIBE(LocalizationMeta::Parameters) {
    FIELDS(characterSizeFactor, lineSpacingFactor);
}

std::optional<std::string> Localization::GetString(std::string_view id) const {
    const Json* value = Walk(strings, id);
    return value && value->IsString() ? std::optional(value->AsString()) : std::nullopt;
}

const Json* Localization::FindGroup(std::string_view id) const {
    const Json* value = Strings::IsBlank(id) ? &strings : Walk(strings, id);
    return value && value->IsObject() ? value : nullptr;
}

std::vector<std::string> Localization::AllStrings() const {
    std::vector<std::string> texts;
    CollectStrings(strings, texts);
    return texts;
}

void Localization::AddStringsFromGroup(std::string_view sourceGroup, const Localization& from) {
    const Json* source = from.FindGroup(sourceGroup);
    if (!source) {
        return;
    }
    Json* target = &strings;
    for (const std::string& piece : Strings::Split(sourceGroup, "/")) {
        // Follows the path piece by piece, without passing over texts as Walk does.
        target = &(*target)[piece];
    }
    for (const auto& [key, value] : source->Members()) {
        // A nested group is set as one value, not merged text by text.
        target->Set(key, value);
    }
}

DateTime Localization::Timestamp() const {
    // An empty timestamp gives the earliest moment, so the table compares as older than a dated
    // one.
    return timestamp.empty() ? DateTime::MinValue() : DateTime::Parse(timestamp).value();
}

LocalizationMeta::Parameters LocalizationMeta::GetStringParameters(std::string_view id) const {
    const Json* entry = Walk(tree, id);
    try {
        return entry ? FromJson<Parameters>(*entry) : Parameters();
    } catch (const JsonError&) {
        // A malformed entry costs the text its special proportions, not its display: both factors
        // are 1.
        return {};
    }
}
