/*
 * A plain value of four floats whose arithmetic treats alpha like the other channels. Sums,
 * products and LerpUnclamped may leave 0..1, and nothing here pulls them back; that happens on
 * conversion to bytes.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A colour with channels in 0..1 and straight (not premultiplied) alpha. It starts as opaque white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Only const here, because Color is still incomplete inside its own body; the definitions
    // below make them constexpr.
    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow, Cyan, Magenta;

    // Doesn't clamp: 255 becomes 1, and 510 would become 2.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // From 0xRRGGBB.
    static constexpr Color FromRgb(uint32_t rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    // All three in 0..1.
    static Color FromHsv(float hue, float saturation, float value);
    // Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or the name of one of the constants above.
    static std::optional<Color> Parse(std::string_view text);
    static Color Lerp(Color from, Color to, float t);
    // Beyond 0..1 it runs on past the ends: from 0.2 to 0.6 at t = 1.5 gives 0.8.
    static Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    std::array<uint8_t, 4> ToBytes() const;
    // Upper case, without "#".
    std::string ToHexRgb() const;
    std::string ToHexRgba() const;

    // Adding two opaque colours gives an alpha of 2.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales alpha too, so half of an opaque colour is also half transparent. WithAlpha can set it
    // back.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
// Transparent black, not white: halfway from here to White is mid grey at half alpha.
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
// Green is 235 / 255, about 0.92, so the name "yellow" and "#FFFF00" parse to different colours.
inline constexpr Color Color::Yellow = Color::FromBytes(255, 235, 4);
inline constexpr Color Color::Cyan{0, 1, 1, 1};
inline constexpr Color Color::Magenta{1, 0, 1, 1};
