// Merges the features' *.texts.json, which hold the languages side by side, into one table for each locale.
#include "engine/assets/AssetError.h"
#include "engine/base/Files.h"
#include "programs/slingcart-assets/BuildStep.h"
#include "programs/slingcart-assets/checks/TextRules.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>
#include <fmt/format.h>

namespace {

// Gathers the texts under ids such as "shop/buy", checks them as a whole, and nests them again
// into a table for each locale. Collect fills a map sorted by id, on which the later checks rely:
// it has made sure that each text has English and that its translations share the English
// placeholders. Faults are gathered rather than ending the step at once, and the tables are added
// only if the build has none at the end.
constexpr std::string_view English = "en";

// A text may list the placeholders that hold a number which no word beside it counts ("Level {level}"), for all of
// its languages or for some: "uncounted": ["level"], or "uncounted": {"de": ["days"]}.
constexpr std::string_view Uncounted = "uncounted";

// One text with its languages. The source is kept so that later faults can name the file it came
// from.
struct Text {
    const SourceFile* source;
    // From language to translation.
    Json translations;
    // Null if the text lists none, an array if the list holds for its every language, or an object
    // from language to array.
    Json uncounted;
};

using TextsById = std::map<std::string, Text>;

// The names keep their opening brace but not what follows: "{days} {days|day|days}" gives the
// single name "{days". CheckCountedForms relies on that brace to search for the counted form.
std::set<std::string> PlaceholdersOf(const std::string& text) {
    std::set<std::string> names;
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        // "{count|bird|birds}" chooses a form for the argument "count".
        names.insert(text.substr(open, text.find_first_of("}|", open) - open));
    }
    return names;
}

void CheckTranslations(const std::string& id, const Json& translations, const Json& locales) {
    for (const auto& [language, text] : translations.Members()) {
        if (!locales.Has(language)) {
            throw AssetError(fmt::format("{}: \"{}\" is not one of the game's languages", id, language));
        }
        // Sets are compared, so order, repeats and counted forms may differ between languages.
        // English is compared with itself, which leaves the test that it is a string.
        if (!text.IsString() || PlaceholdersOf(text.AsString()) != PlaceholdersOf(translations[English].StringOr(""))) {
            throw AssetError(
                fmt::format("{}: \"{}\" must be a text with the English one's placeholders", id, language));
        }
    }
}

void Collect(const SourceFile& source, const std::string& id, const Json& value, const Json& locales,
             TextsById& texts) {
    // An object without "en" is a group, and its members extend the id: {"shop": {"buy": {"en":
    // "Buy"}}} gives the text "shop/buy".
    if (value.IsObject() && !value.Has(English)) {
        for (const auto& [name, member] : value.Members()) {
            // A language among the members shows that this is a text lacking English rather than a
            // group.
            if (locales.Has(name)) {
                throw AssetError(fmt::format("{} has no English text", id));
            }
            Collect(source, Files::Join(id, name), member, locales, texts);
        }
        return;
    }
    // A bare value stands for its English text: "Buy" is read as {"en": "Buy"}. A value that is
    // neither object nor string also comes here, and CheckTranslations refuses it.
    Json translations = value.IsObject() ? value : Json::Object().Set(English, value);
    Json uncounted = translations.Get(Uncounted);
    // It has to go before the check, which would take it for an unknown language.
    translations.Remove(Uncounted);
    CheckTranslations(id, translations, locales);
    // An id already present keeps its first text, so the message can name the file that holds it.
    if (const auto [entry, isNew] = texts.try_emplace(id, Text{&source, translations, uncounted}); !isNew) {
        throw AssetError(fmt::format("{} is also in {}", id, entry->second.source->path));
    }
}

void CheckNoTextIsAGroup(const TextsById& texts, Faults& faults) {
    for (const auto& [id, text] : texts) {
        // Ids are sorted, so those that begin with "shop/" lie together and the first id not below
        // "shop/" tells whether there are any. Insert could not place both: "shop" would have to
        // be a string and an object at once.
        const auto below = texts.lower_bound(id + "/");
        if (below != texts.end() && below->first.starts_with(id + "/")) {
            faults.Add(text.source->path, fmt::format("{} is both a text and the group of {} in {}", id, below->first,
                                                      below->second.source->path));
        }
    }
}

bool Lists(const Json& names, std::string_view name) {
    // Anything but an array lists nothing, so callers may pass a missing list, or the form by
    // language, as it is.
    return names.IsArray() && std::ranges::any_of(names.Items(), [name](const Json& listed) {
               return listed.IsString() && listed.AsString() == name;
           });
}

// A number beside a word needs the word's counted form ("{days} {days|day|days}"): one form does not fit every number
// in any of the game's languages. The languages file lists the placeholders that never hold a count.
void CheckCountedForms(const TextsById& texts, const Json& neverCounted, Faults& faults) {
    for (const auto& [id, text] : texts) {
        // The English placeholders do for the other languages too, since CheckTranslations has
        // found them equal.
        for (const std::string& placeholder : PlaceholdersOf(text.translations[English].AsString())) {
            const std::string name = placeholder.substr(1);
            // Either list exempts the placeholder in each language of the text. The form by
            // language is no array, so it does not match here and is looked up below.
            if (Lists(neverCounted, name) || Lists(text.uncounted, name)) {
                continue;
            }
            std::vector<std::string> lacking;
            for (const auto& [language, translation] : text.translations.Members()) {
                // For "days" this looks for "{days|". One counted form anywhere in the translation
                // is enough.
                if (translation.AsString().find(placeholder + "|") == std::string::npos &&
                    !Lists(text.uncounted.Get(language), name)) {
                    lacking.push_back(fmt::format("\"{}\"", language));
                }
            }
            if (!lacking.empty()) {
                // Doubled braces print as one, so "{{{}}}" with the name "days" reads "{days}".
                faults.Add(text.source->path,
                           fmt::format("{}: {} {} {{{}}} with no counted form. Write the word beside it with the "
                                       "forms that the language counts by, as \"{{{}}} {{{}|day|days}}\" (docs/"
                                       "authoring.md lists them), or, where no word counts it, give the text "
                                       "\"{}\": [\"{}\"], or {{\"de\": [\"{}\"]}} for some of its languages",
                                       id, fmt::join(lacking, ", "), lacking.size() == 1 ? "has" : "have", name, name,
                                       name, Uncounted, name, name));
            }
        }
    }
}

void CheckRules(const TextsById& texts, const TextRules& rules, Faults& faults) {
    for (const auto& [id, text] : texts) {
        const std::string& english = text.translations[English].AsString();
        for (const auto& [language, translation] : text.translations.Members()) {
            // English is among the translations, so it is also checked, against itself.
            for (const std::string& fault : rules.Check(id, language, translation.AsString(), english)) {
                faults.Add(text.source->path, fault);
            }
        }
    }
}

// The maker's messages to the players are written beside the server's data, each element's translations under their
// locales: they keep the same rules.
void CheckMessages(const SourceFile& source, const std::string& id, const Json& value, const Json& locales,
                   const TextRules& rules, Faults& faults) {
    if (value.IsArray()) {
        for (const Json& item : value.Items()) {
            // An element adds its "name", or else its "id", to the id that faults report. One with
            // neither keeps the id of its parent.
            const std::string name = item.IsObject() ? item.Get("name").StringOr(item.Get("id").StringOr("")) : "";
            CheckMessages(source, name.empty() ? id : Files::Join(id, name), item, locales, rules, faults);
        }
        return;
    }
    if (!value.IsObject()) return;
    // Messages are keyed by locale, the value in the languages file, and not by language. The
    // English text is empty if this object has none.
    const std::string english = value.Get(locales[English].AsString()).StringOr("");
    for (const auto& [key, member] : value.Members()) {
        // Looks the locale up backwards: if the languages file has "de": "de-DE", the key "de-DE"
        // leads to "de", which is what the rules take.
        const auto language = std::ranges::find_if(
            locales.Members(), [&key](const auto& locale) { return locale.second.StringOr("") == key; });
        if (language != locales.Members().end() && member.IsString()) {
            for (const std::string& fault : rules.Check(id, language->first, member.AsString(), english)) {
                faults.Add(source.path, fault);
            }
        } else {
            // Other members are searched deeper under the same id. Plain values end there, being
            // neither array nor object.
            CheckMessages(source, id, member, locales, rules, faults);
        }
    }
}

void Insert(Json& group, std::string_view id, const Json& text) {
    // Each call takes one folder off the id: "shop/buy" goes to the group "shop" and is set there
    // as "buy".
    if (const size_t slash = id.find('/'); slash != std::string_view::npos) {
        Insert(group[id.substr(0, slash)], id.substr(slash + 1), text);
    } else {
        group.Set(id, text);
    }
}

Json StringsOf(const TextsById& texts, const std::string& language) {
    Json strings = Json::Object();
    for (const auto& [id, text] : texts) {
        // A text without this language is left out of its table; English is not put in its place.
        if (const Json* translation = text.translations.Find(language)) {
            Insert(strings, id, *translation);
        }
    }
    return strings;
}

void BuildTexts(AssetBuild& build) {
    const AssetBuild::Sources sources = build.Take(".texts.json");
    const AssetBuild::Sources settingsFiles = build.Take(".languages.json");
    if (sources.empty() && settingsFiles.empty()) {
        return;
    }
    // Texts without a languages file stop here, as does a second such file.
    if (settingsFiles.size() != 1) {
        throw AssetError("there must be one *.languages.json");
    }
    const Json settings = settingsFiles.front()->ReadJson();
    const Json& locales = settings.At("locales");

    TextsById texts;
    for (const SourceFile* source : sources) {
        // A throw leaves the rest of that file uncollected, while the texts before it stay in the
        // map.
        build.GetFaults().Catch(source->path, [&] { Collect(*source, "", source->ReadJson(), locales, texts); });
    }
    // This waits until the files are collected, as a text and the group it clashes with may come
    // from different ones.
    CheckNoTextIsAGroup(texts, build.GetFaults());
    CheckCountedForms(texts, settings.Get(Uncounted), build.GetFaults());
    const TextRules rules(settings);
    CheckRules(texts, rules, build.GetFaults());
    for (const SourceFile* messages : build.Peek("/playerMessages.json")) {
        build.GetFaults().Catch(messages->path, [&] {
            CheckMessages(*messages, "", messages->ReadJson(), locales, rules, build.GetFaults());
        });
    }
    if (!build.GetFaults().IsEmpty()) {
        return;
    }
    for (const auto& [language, locale] : locales.Members()) {
        // The timestamp comes from the settings and not from the clock, so unchanged input gives
        // the same table.
        const Json table = Json::Object(
            {{"name", locale}, {"timestamp", settings.At("timestamp")}, {"strings", StringsOf(texts, language)}});
        const Content content(table.Dump());
        // The languages file counts as the source of each table, so its folder's packaging decides
        // how they are delivered.
        build.AddAsset(*settingsFiles.front(), "text", locale.AsString(), content);
        build.AddServedFile(locale.AsString() + ".json", content);
    }
}

const BuildStep step("texts", BuildTexts);

} // namespace
