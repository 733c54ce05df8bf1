#pragma once

#include "engine/base/DateTime.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/TypeInfo.h"

#include <algorithm>
#include <concepts>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// Conversions with the game server's semantics, for rules that both sides work out.
namespace JavaCompatibility {

inline bool IsInstanceOf(const TypeInfo& type, const Object* object) {
    return object && object->GetTypeInfo().IsA(type);
}

// Both throw std::invalid_argument for text that does not fit.
template <NamedEnum E>
E StringToEnum(std::string_view name) {
    if (const std::optional<E> value = ParseEnum<E>(name)) {
        return *value;
    }
    throw std::invalid_argument("No such value: " + std::string(name));
}
int ParseInt(std::string_view text);

// Text is held as UTF-8 already: its bytes, without a byte-order mark or a terminator.
inline std::string StringToBytesUTF8(std::string_view text) {
    return std::string(text);
}

// Whole units from a to b, truncated towards zero. The seconds stop at the ends of their range.
int TimeDifferenceSeconds(DateTime a, DateTime b);
int TimeDifferenceMinutes(DateTime a, DateTime b);

// The most negative value stays as it is.
template <std::signed_integral T>
T Abs(T value) {
    return value >= 0 ? value : static_cast<T>(0 - static_cast<std::make_unsigned_t<T>>(value));
}

template <class Array, class T>
bool ArrayContains(const Array& array, const T& item) {
    return std::ranges::find(array, item) != std::end(array);
}

inline const std::vector<int32_t>& ToGenericIntArray(const std::vector<int32_t>& array) {
    return array;
}

inline std::vector<int32_t> ToIntArray(const std::vector<int32_t>& list) {
    return list;
}

template <std::integral T>
std::vector<T> ListFromPrimitiveArray(const std::vector<T>& array) {
    std::vector<T> list;
    list.reserve(array.size());
    list.insert(list.end(), array.begin(), array.end());
    return list;
}

template <class Key, class Value>
std::map<Key, Value> CopyDictionary(const std::map<Key, Value>& source) {
    return {source.begin(), source.end()};
}

} // namespace JavaCompatibility
