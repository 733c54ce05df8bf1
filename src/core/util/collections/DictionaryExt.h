#pragma once

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"

namespace DictionaryExt {

template <class Map>
void AddOrSet(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    map[key] = std::move(value);
}

std::string toJson(const OrderedMap<std::string, std::string>& map);

} // namespace DictionaryExt

namespace DictionaryHelper {

// On a shared key theirs wins.
template <class Map>
void MergeDictionary(Map& mine, const Map& theirs) {
    for (const auto& [key, value] : theirs) {
        mine[key] = value;
    }
}

// With `recursive`, objects under a shared key are merged too, one level deep.
void MergeDictionary(Json& mine, const Json& theirs, bool recursive = false);

// "{a:1,b:2}", for reading by eye: nothing is quoted or escaped.
template <class Map>
std::string DictionaryToJson(const Map& map) {
    std::string pairs;
    for (const auto& [key, value] : map) {
        if constexpr (requires { value.has_value(); }) {
            pairs += Format("{0}:{1},", key, value ? ToText(*value) : "null");
        } else {
            pairs += Format("{0}:{1},", key, value);
        }
    }
    return "{" + pairs.substr(0, pairs.size() - 1) + "}";
}

} // namespace DictionaryHelper
