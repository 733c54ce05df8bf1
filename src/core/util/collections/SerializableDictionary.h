#pragma once

#include "core/util/logging/Debug.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Codec.h"

#include <optional>
#include <vector>

// A map that is stored as two parallel arrays, {"m_keys": [...], "m_values": [...]}, in the order of its entries.
// Writing takes the arrays from the map first; reading fills the map from the arrays that were read.
template <class K, class V>
class SerializableDictionary : public OrderedMap<K, V> {
public:
    using OrderedMap<K, V>::OrderedMap;

    void OnBeforeSerialize() {
        m_keys = this->Keys();
        m_values = this->Values();
    }

    // Arrays that are missing or of different lengths leave the map empty. Of a repeated key the first value holds.
    void OnAfterDeserialize() {
        this->clear();
        if (!m_keys || !m_values) {
            return;
        }
        if (m_keys->size() != m_values->size()) {
            Debug::LogError("Key and value count does not match!");
            return;
        }
        for (size_t i = 0; i < m_keys->size(); ++i) {
            this->TryAdd((*m_keys)[i], (*m_values)[i]);
        }
    }

private:
    friend struct Codec<SerializableDictionary>;

    std::optional<std::vector<K>> m_keys;
    std::optional<std::vector<V>> m_values;
};

template <class K, class V>
struct Codec<SerializableDictionary<K, V>> : Codec<OrderedMap<K, V>> {
    static void Read(SerializableDictionary<K, V>& map, const ValueReader& reader) {
        if (!reader.Value().IsObject()) {
            reader.Expected("an object");
        }
        map.m_keys = ReadArray<K>(reader, "m_keys");
        map.m_values = ReadArray<V>(reader, "m_values");
        map.OnAfterDeserialize();
    }

    static Json Write(const SerializableDictionary<K, V>& map, const JsonStyle& style) {
        SerializableDictionary<K, V> written = map;
        written.OnBeforeSerialize();
        return Json::Object({{"m_keys", Codec<std::vector<K>>::Write(*written.m_keys, style)},
                             {"m_values", Codec<std::vector<V>>::Write(*written.m_values, style)}});
    }

private:
    template <class T>
    static std::optional<std::vector<T>> ReadArray(const ValueReader& reader, std::string_view name) {
        if (reader.Value()[name].IsNull()) {
            return std::nullopt;
        }
        std::vector<T> items;
        reader.ReadPart(reader.Value()[name], name, &items, &ErasedCodec<std::vector<T>>::Read);
        return items;
    }
};
