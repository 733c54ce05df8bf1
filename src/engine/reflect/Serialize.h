#pragma once

#include "engine/reflect/Codec.h"

// Described records, and lists, maps and shared_ptrs of them, to and from JSON. Reading skips unknown keys and keeps
// the default of a member that is missing or null. Broken text or a value of the wrong kind throws JsonError.

template <class T>
Json ToJson(const T& value, const JsonStyle& style = {}) {
    return Codec<T>::Write(value, style);
}

template <class T>
std::string ToJsonText(const T& value, const JsonStyle& style = {}, int indent = 0) {
    return ToJson(value, style).Dump(indent);
}

// Overwrites only the members that the JSON has.
template <class T>
void ReadJsonInto(T& value, const Json& json, const JsonStyle& style = {}) {
    Codec<T>::Read(value, ValueReader(json, style));
}

template <class T>
T FromJson(const Json& json, const JsonStyle& style = {}) {
    T value{};
    ReadJsonInto(value, json, style);
    return value;
}

template <class T>
T FromJsonText(std::string_view text, const JsonStyle& style = {}) {
    return FromJson<T>(Json::Parse(text), style);
}

// Gives nothing instead of throwing.
template <class T>
std::optional<T> TryFromJsonText(std::string_view text, const JsonStyle& style = {}) {
    try {
        return FromJsonText<T>(text, style);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}
