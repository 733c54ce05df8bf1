#pragma once

#include "core/util/logging/Debug.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Codec.h"

// A map that is stored as two parallel arrays, {"m_keys": [...], "m_values": [...]}, in the order of its entries.
template <class K, class V>
class SerializableDictionary : public OrderedMap<K, V> {
public:
    using OrderedMap<K, V>::OrderedMap;
};

// Stored arrays that do not match read as an empty map. Of a repeated key the first value holds.
template <class K, class V>
struct Codec<SerializableDictionary<K, V>> : Codec<OrderedMap<K, V>> {
    static void Read(SerializableDictionary<K, V>& map, const ValueReader& reader) {
        map.clear();
        if (!reader.Value().IsObject()) {
            reader.Expected("an object");
        }
        if (reader.Value()["m_keys"].IsNull() || reader.Value()["m_values"].IsNull()) {
            return;
        }
        const std::vector<K> keys = ReadArray<K>(reader, "m_keys");
        const std::vector<V> values = ReadArray<V>(reader, "m_values");
        if (keys.size() != values.size()) {
            Debug::LogError("Key and value count does not match!");
            return;
        }
        for (size_t i = 0; i < keys.size(); ++i) {
            map.TryAdd(keys[i], values[i]);
        }
    }

    static Json Write(const SerializableDictionary<K, V>& map, const JsonStyle& style) {
        return Json::Object({{"m_keys", Codec<std::vector<K>>::Write(map.Keys(), style)},
                             {"m_values", Codec<std::vector<V>>::Write(map.Values(), style)}});
    }

private:
    template <class T>
    static std::vector<T> ReadArray(const ValueReader& reader, std::string_view name) {
        std::vector<T> items;
        reader.ReadPart(reader.Value()[name], name, &items, &ErasedCodec<std::vector<T>>::Read);
        return items;
    }
};
