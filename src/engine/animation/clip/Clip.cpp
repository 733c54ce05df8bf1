/*
 * Reads a clip from JSON into channels, each with the keys of one property of one object, and a
 * schedule with its length and events. Every member of the source that is not a setting of the
 * clip names the objects and the property it animates. The constructor reads all channels first,
 * then the schedule, then fits the keys to the length. FromData is the way in for data that gives
 * either a clip's name or the clip itself.
 */
#include "engine/animation/clip/Clip.h"

#include "engine/animation/InlineAssets.h"
#include "engine/animation/keys/KeyWords.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Destroy.h"

#include <fmt/core.h>
#include <algorithm>

namespace {

using Property = ClipChannel::Property;

constexpr std::pair<std::string_view, Property> Properties[] = {
    {"x", Property::X},         {"y", Property::Y},           {"move", Property::Move},     {"turn", Property::Turn},
    {"scale", Property::Scale}, {"sx", Property::ScaleX},     {"sy", Property::ScaleY},     {"alpha", Property::Alpha},
    {"tint", Property::Tint},   {"sprite", Property::Sprite}, {"active", Property::Active},
};
// Members that belong to the clip as a whole. A new setting must be listed here, or it is read as
// a channel and refused as an unknown property.
constexpr std::string_view Settings[] = {"length", "events", "loop"};

// "scale", or "Image.amount" for a component's field.
void ReadProperty(const std::string& text, ClipChannel& channel) {
    // ReadChannels has already cut off the object's path, so a dot still left here divides a
    // component type from its field.
    if (const size_t dot = text.find('.'); dot != std::string::npos) {
        channel.property = Property::Field;
        channel.componentType = text.substr(0, dot);
        channel.field = text.substr(dot + 1);
        const TypeInfo* type = TypeInfo::Find(channel.componentType);
        if (!type || !type->FindField(channel.field)) {
            throw JsonError("there is no such component or field");
        }
        return;
    }
    const auto* found = std::ranges::find(Properties, text, &std::pair<std::string_view, Property>::first);
    if (found == std::end(Properties)) {
        throw JsonError(
            "the property must be x, y, move, turn, scale, sx, sy, alpha, tint, sprite, active or Type.field");
    }
    channel.property = found->second;
}

PerRun<InlineAssets<Clip>> s_inlineClips;

} // namespace

Clip::Clip(std::string name, const Json& source) : Asset(std::move(name)), m_loops(source.Get("loop").BoolOr(false)) {
    for (const Json::Member& member : source.Members()) {
        if (std::ranges::find(Settings, member.first) == std::end(Settings)) {
            ReadingAt(member.first, [&] { ReadChannels(member.first, member.second); });
        }
    }
    // The schedule needs the latest key of all channels: with channels ending at 0.5 and 1.2 it is
    // given 1.2. Keys can be fitted only afterwards, when Length() is known.
    float lastKeyTime = 0;
    for (const ClipChannel& channel : m_channels) {
        lastKeyTime = std::max(lastKeyTime, channel.keys.LastGivenTime());
    }
    m_schedule.Read(source, lastKeyTime);
    for (ClipChannel& channel : m_channels) {
        channel.keys.Fit(Length());
    }
}

Ref<Clip> Clip::FromData(const std::string& name, const Json& nameOrSource) {
    if (nameOrSource.IsString()) {
        return AssetLibrary::Load<Clip>(nameOrSource.AsString());
    }
    return s_inlineClips->From(name, nameOrSource);
}

void Clip::ReadChannels(const std::string& target, const Json& phrase) {
    // The first dot ends the path: "Arm,Leg.turn" turns two objects. With no dot, npos + 1 wraps
    // to 0 and the whole text is the property. A field of the clip's own object needs a leading
    // dot, ".Image.amount", because "Image.amount" would mean an object called Image.
    const size_t dot = target.find('.');
    ClipChannel channel;
    ReadProperty(target.substr(dot + 1), channel);
    // Sprites and on/off values have nothing in between, so their keys are read as names, not
    // numbers.
    const bool jumps = channel.property == Property::Sprite || channel.property == Property::Active;
    channel.keys = Keys(phrase, jumps ? Keys::Kind::Names : Keys::Kind::Numbers);
    for (int key = 0; jumps && key < channel.keys.Count(); ++key) {
        const std::string& value = channel.keys.Name(key);
        if (channel.property == Property::Sprite) {
            // The result is dropped; each sprite is asked for while the clip is read, so a failure
            // would surface here and not during play.
            AssetLibrary::Load<Sprite>(value);
        } else if (value != "0" && value != "1") {
            throw JsonError(fmt::format("\"{}\" is neither 0 nor 1", value));
        }
    }
    const bool ownObject = dot == std::string::npos || dot == 0;
    // The animation loop skips components on inactive objects, so a clip that did this could not
    // switch its object on again.
    if (ownObject && channel.property == Property::Active) {
        throw JsonError("a clip cannot switch off the object that plays it");
    }
    for (const std::string& path :
         ownObject ? std::vector<std::string>{""} : KeyWords::Split(target.substr(0, dot), ',')) {
        // One channel object is reused, and each path gets its own copy of the keys.
        channel.path = path;
        m_channels.push_back(channel);
    }
}
