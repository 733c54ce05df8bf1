#pragma once

#include "engine/base/Vector.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Text with numbered arguments, the same in every locale: Format("{0} of {1:D2}", done, total).
//
// A place is {index}, {index:style} or {index,width:style}; a negative width pads on the right; "{{" and "}}" are
// braces. Number styles are D2 (least digits), F1 (decimals), N0 (grouped), P0 (percent), X2 (hexadecimal) and
// pictures such as "00", "0.00", "0.##" and "#,0". Booleans read "True" and "False". Any other type takes part through
// a member ToString(style) or ToString(), or a free ToString(value); an enumeration without one reads as its number.

// A malformed pattern, or a place without its argument.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

std::string FormatInteger(uint64_t magnitude, bool negative, std::string_view style);
std::string FormatReal(float value, std::string_view style);
std::string FormatReal(double value, std::string_view style);
std::string FormatComponents(const float* components, int count, std::string_view style);

} // namespace detail

// One value as Format would write it: ToText(3, "00") is "03".
template <class T>
std::string ToText(const T& value, std::string_view style = {}) {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::unsigned_integral<T>) {
        return detail::FormatInteger(value, false, style);
    } else if constexpr (std::signed_integral<T>) {
        const auto bits = static_cast<uint64_t>(value);
        return detail::FormatInteger(value < 0 ? 0 - bits : bits, value < 0, style);
    } else if constexpr (std::floating_point<T>) {
        return detail::FormatReal(value, style);
    } else if constexpr (std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4>) {
        return detail::FormatComponents(&value.x, T::length(), style);
    } else if constexpr (requires { value.ToString(style); }) {
        return value.ToString(style);
    } else if constexpr (requires { value.ToString(); }) {
        return std::string(value.ToString());
    } else if constexpr (requires { ToString(value); }) {
        return std::string(ToString(value));
    } else {
        static_assert(std::is_enum_v<T>, "Give this type a ToString to format it");
        return ToText(static_cast<int64_t>(value), style);
    }
}

namespace detail {

struct FormatArgument {
    const void* value;
    std::string (*write)(const void* value, std::string_view style);
};

template <class T>
std::string WriteArgument(const void* value, std::string_view style) {
    return ToText(*static_cast<const T*>(value), style);
}

std::string FormatArguments(std::string_view pattern, std::span<const FormatArgument> arguments);

} // namespace detail

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<detail::FormatArgument, sizeof...(Args)> arguments{
        detail::FormatArgument{&args, &detail::WriteArgument<Args>}...};
    return detail::FormatArguments(pattern, arguments);
}

// Format for arguments whose number is known only at run time.
std::string FormatList(std::string_view pattern, const std::vector<std::string>& arguments);
