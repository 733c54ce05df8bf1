/*
 * Reads and writes alignments and margins as JSON, taking the short forms that people write and
 * putting out the full numbers.
 */
#include "engine/ui/Alignment.h"

#include "engine/reflect/Serialize.h"

std::optional<Align> Align::Named(std::string_view name) {
    static constexpr std::pair<std::string_view, Align> Names[] = {
        {"top-left", TopLeft},
        {"top", Top},
        {"top-right", TopRight},
        {"left", Left},
        {"center", Center},
        {"right", Right},
        {"bottom-left", BottomLeft},
        {"bottom", Bottom},
        {"bottom-right", BottomRight},
    };
    for (const auto& [known, align] : Names) {
        if (name == known) {
            return align;
        }
    }
    return std::nullopt;
}

void ReadValue(Align& value, const ValueReader& reader) {
    if (!reader.Value().IsString()) {
        const auto fraction = FromJson<Vector2>(reader.Value());
        value = {fraction.x, fraction.y};
    } else if (const std::optional<Align> named = Align::Named(reader.Value().AsString())) {
        value = *named;
    } else {
        reader.Expected("center, left, right, top, bottom or a corner such as top-left");
    }
}

Json WriteValue(const Align& value, const JsonStyle& style) {
    // A name is not kept: one read as "top" is written as the fractions 0.5 and 1.
    return ToJson(value.Fraction(), style);
}

void ReadValue(Insets& value, const ValueReader& reader) {
    const Json& json = reader.Value();
    const auto sides = json.IsArray() ? FromJson<std::vector<float>>(json) : std::vector{FromJson<float>(json)};
    // An empty list must stop here, as its size is the divisor below; three values would wrap
    // round and give the top the left's margin.
    if (sides.empty() || sides.size() == 3 || sides.size() > 4) {
        reader.Expected("a number, [across, up] or [left, bottom, right, top]");
    }
    // The remainder repeats a short list: 8 gives 8 on all sides, and [10, 4] gives left 10,
    // bottom 4, right 10, top 4.
    value = {sides[0], sides[1 % sides.size()], sides[2 % sides.size()], sides[3 % sides.size()]};
}

Json WriteValue(const Insets& value, const JsonStyle& style) {
    return ToJson(std::vector{value.left, value.bottom, value.right, value.top}, style);
}
