#pragma once

#include "engine/base/Format.h"
#include "engine/base/OrderedMap.h"

#include <concepts>
#include <string>

// A value on its way into a text: anything that Format can write.
struct TextValue {
    TextValue() = default;
    template <class T>
    TextValue(const T& value)
        : text(ToText(value)), wholeNumber(std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>) {}

    std::string text;
    // Written with the language's grouping of digits, as "12,345" or "12 345".
    bool wholeNumber = false;
};

// What replaces a text's placeholders, by name and in order: {{"level", 12}} fills "{level}".
using TextArguments = OrderedMap<std::string, TextValue>;
