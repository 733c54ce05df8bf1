/*
 * Converts basic value types between their C++ form and JSON. Each ReadValue changes its argument
 * in place, and each WriteValue returns new Json. The vectors, Rect and Color go through
 * ReadNumbers and WriteNumbers, which treat a struct as a row of numbers starting at its first
 * member. Curves and gradients accept several short forms but are written in one full form.
 */
#include "engine/reflect/Values.h"

#include <initializer_list>

namespace {

using Names = std::initializer_list<const char*>;

// Numbers in a row: [1, 2], {"x": 1, "y": 2} or, by hand, one number for all. What is left out keeps its value.
template <class Number>
void ReadNumbers(Number* numbers, Names names, const ValueReader& reader) {
    const Json& json = reader.Value();
    // A hand-written 5 read into a Vector2 gives (5, 5); in other data a lone number is an error.
    const bool isUniform = json.IsNumber() && reader.IsAuthored();
    if (!json.IsNull() && !json.IsObject() && !isUniform && !(json.IsArray() && json.Size() <= names.size())) {
        reader.Expected("up to " + std::to_string(names.size()) + " numbers");
    }
    std::size_t taken = 0;
    for (std::size_t index = 0; index < names.size(); ++index) {
        const Json* number = isUniform ? &json : json.Find(names.begin()[index]);
        if (json.IsArray() && index < json.Size()) {
            // Arrays go by position, so [1, 2] read into a Vector3 sets x and y and leaves z as it
            // was.
            number = &json[index];
        }
        if (number) {
            // Whole numbers take their own path, since a float cannot hold every integer above
            // 2^24.
            numbers[index] = std::is_integral_v<Number> ? static_cast<Number>(number->AsInt()) : number->AsFloat();
            ++taken;
        }
    }
    // Each key that was used counts once, so a larger size means that some key matched no name:
    // {"x": 1, "q": 2} has two members but only one is taken.
    if (reader.IsAuthored() && taken < json.Size()) {
        throw JsonError("unknown key in " + json.Dump());
    }
}

// The pointer advances with the names, so these must be in the order in which the struct declares
// its members, and the members must lie next to each other with nothing between them.
template <class Number>
Json WriteNumbers(const Number* numbers, Names names) {
    Json json = Json::Object();
    for (const char* name : names) {
        json.Set(name, *numbers++);
    }
    return json;
}

// [time, value] pairs are joined by straight lines; [time, value, slope] and [time, value, in, out] by curves.
Curve ReadKeys(const Json& list) {
    std::vector<Keyframe> keys;
    bool hasSlopes = false;
    for (const Json& item : list.Items()) {
        // The index is spelled as a size_t because a plain 0 is also a null pointer constant,
        // which could be taken for a text key.
        Keyframe key{item[std::size_t{0}].AsFloat(), item[1].AsFloat()};
        if (item.Size() > 2) {
            // One key with a slope makes the whole list a curve with tangents; keys without one
            // then keep the tangents that Keyframe starts with.
            hasSlopes = true;
            key.inTangent = item[2].AsFloat();
            // The last number serves both forms: [0, 1, 2] has slope 2 on both sides, while [0, 1,
            // 2, 3] has 2 coming in and 3 going out.
            key.outTangent = item[item.Size() - 1].AsFloat();
        }
        keys.push_back(key);
    }
    return hasSlopes ? Curve(std::move(keys)) : Curve::Polyline(std::move(keys));
}

Curve::Wrap ReadWrap(const std::string& name) {
    // Unknown names are refused first, so that the final case below can only mean Clamp.
    if (name != "Clamp" && name != "Loop" && name != "PingPong") {
        throw JsonError("\"" + name + "\" is not Clamp, Loop or PingPong");
    }
    return name == "Loop" ? Curve::Wrap::Loop : name == "PingPong" ? Curve::Wrap::PingPong : Curve::Wrap::Clamp;
}

} // namespace

void ReadValue(bool& value, const ValueReader& reader) {
    value = reader.Value().IsNull() ? value : reader.Value().AsBool();
}

Json WriteValue(const bool& value, const JsonStyle&) {
    return value;
}

void ReadValue(double& value, const ValueReader& reader) {
    value = reader.Value().IsNull() ? value : reader.Value().AsDouble();
}

Json WriteValue(const double& value, const JsonStyle&) {
    return value;
}

void ReadValue(float& value, const ValueReader& reader) {
    value = reader.Value().IsNull() ? value : reader.Value().AsFloat();
}

Json WriteValue(const float& value, const JsonStyle&) {
    return value;
}

void ReadValue(std::string& value, const ValueReader& reader) {
    // Unlike a bool or a number, which keeps its value on null, a string is emptied.
    value = reader.Value().IsNull() ? std::string() : reader.Value().AsString();
}

Json WriteValue(const std::string& value, const JsonStyle&) {
    return value;
}

void ReadValue(Json& value, const ValueReader& reader) {
    value = reader.Value();
}

Json WriteValue(const Json& value, const JsonStyle&) {
    return value;
}

void ReadValue(Vector2& value, const ValueReader& reader) {
    ReadNumbers(&value.x, {"x", "y"}, reader);
}

Json WriteValue(const Vector2& value, const JsonStyle&) {
    return WriteNumbers(&value.x, {"x", "y"});
}

void ReadValue(Vector3& value, const ValueReader& reader) {
    ReadNumbers(&value.x, {"x", "y", "z"}, reader);
}

Json WriteValue(const Vector3& value, const JsonStyle&) {
    return WriteNumbers(&value.x, {"x", "y", "z"});
}

void ReadValue(Vector4& value, const ValueReader& reader) {
    ReadNumbers(&value.x, {"x", "y", "z", "w"}, reader);
}

Json WriteValue(const Vector4& value, const JsonStyle&) {
    return WriteNumbers(&value.x, {"x", "y", "z", "w"});
}

void ReadValue(Vector2Int& value, const ValueReader& reader) {
    ReadNumbers(&value.x, {"x", "y"}, reader);
}

Json WriteValue(const Vector2Int& value, const JsonStyle&) {
    return WriteNumbers(&value.x, {"x", "y"});
}

void ReadValue(Rect& value, const ValueReader& reader) {
    ReadNumbers(&value.x, {"x", "y", "width", "height"}, reader);
}

Json WriteValue(const Rect& value, const JsonStyle&) {
    return WriteNumbers(&value.x, {"x", "y", "width", "height"});
}

void ReadValue(Color& value, const ValueReader& reader) {
    if (!reader.Value().IsString()) {
        ReadNumbers(&value.r, {"r", "g", "b", "a"}, reader);
    } else if (const auto parsed = Color::Parse(reader.Value().AsString())) {
        value = *parsed;
    } else {
        // Only a text that Color::Parse refuses ends here; faults in the numeric forms are
        // reported by ReadNumbers.
        throw JsonError(reader.Value().Dump() + " is not a colour");
    }
}

Json WriteValue(const Color& value, const JsonStyle&) {
    return WriteNumbers(&value.r, {"r", "g", "b", "a"});
}

void ReadValue(Curve& value, const ValueReader& reader) {
    const Json& json = reader.Value();
    if (json.IsNumber()) {
        value = Curve::Constant(json.AsFloat());
    } else if (json == Json("linear")) {
        value = Curve::Linear(0, 0, 1, 1);
    } else if (json == Json("ease")) {
        value = Curve::EaseInOut(0, 0, 1, 1);
    } else if (json.IsObject()) {
        value = ReadKeys(json.At("keys"));
        value.SetWrapMode(ReadWrap(json["wrap"].StringOr("Clamp")));
    } else {
        // A bare list has no place for a wrap mode, so the new Curve keeps the one it was built
        // with.
        value = ReadKeys(json);
    }
}

Json WriteValue(const Curve& value, const JsonStyle&) {
    // Indexed by the number of the wrap mode, so the order must be that of Curve::Wrap, and the
    // names must be those that ReadWrap accepts.
    constexpr const char* wrapNames[] = {"Clamp", "Loop", "PingPong"};
    Json keys = Json::Array();
    for (const Keyframe& key : value.Keys()) {
        // Both tangents are written even for straight lines, so reading the keys back takes the
        // branch with slopes and uses them as they stand.
        keys.Add(Json::Array({key.time, key.value, key.inTangent, key.outTangent}));
    }
    return Json::Object({{"keys", keys}, {"wrap", wrapNames[static_cast<int>(value.WrapMode())]}});
}

// One colour, colours spread evenly over 0..1, or [time, colour] pairs.
void ReadValue(Gradient& value, const ValueReader& reader) {
    // A lone colour text becomes a list of one, so that the loop handles both forms.
    const Json items = reader.Value().IsString() ? Json::Array({reader.Value()}) : reader.Value();
    std::vector<GradientStop> stops;
    for (const Json& item : items.Items()) {
        GradientStop stop;
        if (item.IsArray()) {
            stop.time = item[std::size_t{0}].AsFloat();
        } else if (!stops.empty()) {
            // Of five colours the third gets 2 / 4 = 0.5. The first keeps the time that
            // GradientStop starts with, and as it never comes here, a list of one does not divide
            // by zero.
            stop.time = static_cast<float>(stops.size()) / static_cast<float>(items.Size() - 1);
        }
        // ValueReader keeps only a reference to its JSON, so it is made and used within one
        // expression.
        ReadValue(stop.color, ValueReader(item.IsArray() ? item[1] : item, reader.Style(), reader.Resolver()));
        stops.push_back(stop);
    }
    value = Gradient(std::move(stops));
}

Json WriteValue(const Gradient& value, const JsonStyle& style) {
    Json stops = Json::Array();
    for (const GradientStop& stop : value.Stops()) {
        // Each stop is written with its time, so uneven spacing survives being read back.
        stops.Add(Json::Array({stop.time, WriteValue(stop.color, style)}));
    }
    return stops;
}
