#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Vector.h"

class Json;
class ValueReader;
struct JsonStyle;

// A place in a box, as fractions of it from the lower left. Authored by name ("top-left", "right") or as a pair.
struct Align {
    float x = 0.5f;
    float y = 0.5f;

    static const Align TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight;

    static std::optional<Align> Named(std::string_view name);

    Vector2 Fraction() const { return {x, y}; }
    bool operator==(const Align&) const = default;
};

inline constexpr Align Align::TopLeft{0, 1};
inline constexpr Align Align::Top{0.5f, 1};
inline constexpr Align Align::TopRight{1, 1};
inline constexpr Align Align::Left{0, 0.5f};
inline constexpr Align Align::Center{0.5f, 0.5f};
inline constexpr Align Align::Right{1, 0.5f};
inline constexpr Align Align::BottomLeft{0, 0};
inline constexpr Align Align::Bottom{0.5f, 0};
inline constexpr Align Align::BottomRight{1, 0};

// Margins inside a box. Authored as one number, [across, up] or [left, bottom, right, top].
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    Vector2 Min() const { return {left, bottom}; }
    Vector2 Max() const { return {right, top}; }
    Vector2 Total() const { return Min() + Max(); }
    bool operator==(const Insets&) const = default;
};

void ReadValue(Align& value, const ValueReader& reader);
Json WriteValue(const Align& value, const JsonStyle& style);
void ReadValue(Insets& value, const ValueReader& reader);
Json WriteValue(const Insets& value, const JsonStyle& style);
