#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <string_view>
#include <variant>

// What data can pass to a described method: nothing, a flag, a number, a text or an object.
using CallArgument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

// Calls the target's described method of that name. One without a parameter ignores the argument. False, and nothing
// is called, when there is no such method or its parameter is of another kind.
bool CallMethod(Object& target, std::string_view method, const CallArgument& argument = {});
