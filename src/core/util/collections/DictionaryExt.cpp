/*
 * Turns a string map into JSON text, and merges one JSON object into another in place.
 */
#include "core/util/collections/DictionaryExt.h"

std::string DictionaryExt::toJson(const OrderedMap<std::string, std::string>& map) {
    return Json::Object({map.begin(), map.end()}).Dump();
}

void DictionaryHelper::MergeDictionary(Json& mine, const Json& theirs, bool recursive) {
    for (const auto& [key, value] : theirs.Members()) {
        if (recursive && value.IsObject() && mine.Get(key).IsObject()) {
            // The flag falls back to false here, so {a:{b:{c:1}}} merged with {a:{b:{d:2}}} gives
            // {a:{b:{d:2}}}.
            MergeDictionary(mine[key], value);
        } else {
            mine.Set(key, value);
        }
    }
}
