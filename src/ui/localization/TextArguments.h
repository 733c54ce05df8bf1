#pragma once

#include "engine/base/Format.h"
#include "engine/base/OrderedMap.h"

#include <string>

// A value on its way into a text: anything that Format can write.
struct TextValue {
    TextValue() = default;
    template <class T>
    TextValue(const T& value) : text(ToText(value)) {}

    std::string text;
};

// What replaces a text's placeholders, by name and in order: {{"level", 12}} fills "{level}".
using TextArguments = OrderedMap<std::string, TextValue>;
