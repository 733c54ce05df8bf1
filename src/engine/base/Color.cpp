/*
 * Makes colours from text or hue, and turns them into bytes and hex. Parse takes "#" as the sign
 * of hex digits and otherwise looks for a name, ignoring case. Both hex forms are built on
 * ToBytes, so channels outside 0..1 are clamped there.
 */
#include "engine/base/Color.h"

#include "engine/base/Math.h"
#include "engine/base/Strings.h"

#include <charconv>

namespace {

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"white", Color::White}, {"black", Color::Black},     {"clear", Color::Clear}, {"gray", Color::Gray},
    {"red", Color::Red},     {"green", Color::Green},     {"blue", Color::Blue},   {"yellow", Color::Yellow},
    {"cyan", Color::Cyan},   {"magenta", Color::Magenta},
};

std::optional<Color> ParseHex(std::string_view digits) {
    // Five digits get width 2 and then fail the length check, as any other wrong length does.
    const size_t width = digits.size() <= 4 ? 1 : 2;
    if (digits.size() != 3 * width && digits.size() != 4 * width) {
        return std::nullopt;
    }
    // Alpha stays 255 when the text has no fourth channel.
    unsigned channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i * width < digits.size(); ++i) {
        const char* first = digits.data() + i * width;
        // Stopping short of the full width means that a character was no hex digit.
        if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) {
            return std::nullopt;
        }
        // Repeats a single digit: in "#F80" the 8 becomes 0x88, or 136.
        channels[i] *= width == 1 ? 0x11 : 1;
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(Math::RoundToInt(Math::Clamp01(channel) * 255));
}

} // namespace

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float shift) {
        // Each channel reads the same wave at its own shift. At hue 0 red gives |0 - 3| - 1 = 2,
        // clamped to 1, while green gives |4 - 3| - 1 = 0 and blue |2 - 3| - 1 = 0.
        const float purity = Math::Clamp01(std::abs(Math::Repeat(hue + shift, 1) * 6 - 3) - 1);
        // Saturation 0 replaces the purity by 1, so all channels equal the value.
        return value * Math::Lerp(1, purity, saturation);
    };
    return {channel(0), channel(2.f / 3), channel(1.f / 3), 1};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseHex(text.substr(1));
    }
    for (const auto& [name, color] : NamedColors) {
        if (Strings::EqualsIgnoreCase(name, text)) {
            return color;
        }
    }
    return std::nullopt;
}

Color Color::Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Math::Clamp01(t));
}

std::array<uint8_t, 4> Color::ToBytes() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

std::string Color::ToHexRgb() const {
    return ToHexRgba().substr(0, 6);
}

std::string Color::ToHexRgba() const {
    const auto bytes = ToBytes();
    return Strings::ToUpper(Strings::ToHex(std::string(bytes.begin(), bytes.end())));
}
