/*
 * Turns an authored animation into channels and mixes their values into bone poses. Reading
 * merges: the new channels are parsed first, what the animation already holds is stretched to a
 * new length, and the schedule is read before the new channels are fitted to it and replace old
 * ones. Applying walks the channels in order, so where two of them write the same value at full
 * weight, the later one wins. Each channel's bone index must be set before that, and for sprites
 * its pictures too.
 */
#include "engine/animation/rig/RigAnimation.h"

#include "engine/animation/keys/KeyWords.h"
#include "engine/base/Json.h"

#include <algorithm>
#include <glm/common.hpp>

namespace {

using Property = RigChannel::Property;

constexpr std::pair<std::string_view, Property> Properties[] = {
    {"x", Property::X},         {"y", Property::Y},           {"move", Property::Move}, {"turn", Property::Turn},
    {"scale", Property::Scale}, {"sx", Property::ScaleX},     {"sy", Property::ScaleY}, {"alpha", Property::Alpha},
    {"tint", Property::Tint},   {"sprite", Property::Sprite},
};
// Members with these names are not read as channels. Any other name must end in a known property,
// so a misspelling such as "lenght" throws.
constexpr std::string_view Settings[] = {"length", "events", "like", "speed"};
// What jumps instead of mixing does so half way.
constexpr float JumpWeight = 0.5f;

Property PropertyNamed(std::string_view name) {
    const auto* found = std::ranges::find(Properties, name, &std::pair<std::string_view, Property>::first);
    if (found == std::end(Properties)) {
        throw JsonError("the property must be x, y, move, turn, scale, sx, sy, alpha, tint or sprite");
    }
    return found->second;
}

// "earLeft,earRight.turn" makes two channels; a bare property belongs to the root.
void ReadChannels(const std::string& target, const Json& phrase, std::vector<RigChannel>& channels) {
    // Without a dot, rfind gives npos, and npos + 1 wraps to 0, so the whole target is taken as
    // the property.
    const size_t dot = target.rfind('.');
    const Property property = PropertyNamed(target.substr(dot + 1));
    const Keys keys(phrase, property == Property::Sprite ? Keys::Kind::Names : Keys::Kind::Numbers);
    for (const std::string& bone : KeyWords::Split(dot == std::string::npos ? "root" : target.substr(0, dot), ',')) {
        channels.push_back({.boneName = bone, .property = property, .keys = keys});
    }
}

} // namespace

// From 350 toward 10 degrees at weight 0.5, the remainder of -340 is 20, so the turn becomes 360
// and not 180.
void BonePose::MixToward(const BonePose& other, float weight) {
    offset = glm::mix(offset, other.offset, weight);
    // The short way round, so that a bone that has spun does not unwind.
    turn += std::remainder(other.turn - turn, 360.0f) * weight;
    scale = glm::mix(scale, other.scale, weight);
    tint = glm::mix(tint, other.tint, weight);
    alpha = glm::mix(alpha, other.alpha, weight);
    picture = weight >= JumpWeight ? other.picture : picture;
}

void RigChannel::Apply(BonePose& pose, float time, float weight) const {
    const Vector4 value = keys.ValueAt(time);
    const auto mix = [weight](auto& current, auto target) { current = glm::mix(current, target, weight); };
    switch (property) {
        case Property::X: return mix(pose.offset.x, value.x);
        case Property::Y: return mix(pose.offset.y, value.x);
        case Property::Move: return mix(pose.offset, Vector2(value));
        // Mixed as a plain number, unlike in MixToward, so that keys can ask for more than one
        // full turn.
        case Property::Turn: return mix(pose.turn, value.x);
        case Property::Scale: return mix(pose.scale, Vector2(value));
        case Property::ScaleX: return mix(pose.scale.x, value.x);
        case Property::ScaleY: return mix(pose.scale.y, value.x);
        case Property::Alpha: return mix(pose.alpha, value.x);
        case Property::Tint: return mix(pose.tint, Vector3(value));
        // IndexAt picks the key, so pictures must hold an entry for each key.
        case Property::Sprite: pose.picture = weight >= JumpWeight ? pictures[keys.IndexAt(time)] : pose.picture;
    }
}

void RigAnimation::Read(const Json& source) {
    std::vector<RigChannel> added;
    for (const Json::Member& member : source.Members()) {
        if (std::ranges::find(Settings, member.first) == std::end(Settings)) {
            ReadingAt(member.first, [&] { ReadChannels(member.first, member.second, added); });
        }
    }
    const auto stretch = [this](float factor) {
        schedule.Stretch(factor);
        for (RigChannel& channel : channels) {
            channel.keys.Stretch(factor);
        }
    };
    // A new length fits what was taken over from another animation into it.
    if (const float length = source.Get("length").FloatOr(0); length > 0 && schedule.length > 0) {
        stretch(length / schedule.length);
        // Only the events taken over are here yet; the schedule reads the new ones further down.
        for (TimedEvent& event : schedule.events) {
            event.time = std::min(event.time, length);
        }
    }
    float lastKeyTime = 0;
    for (const RigChannel& channel : added) {
        lastKeyTime = std::max(lastKeyTime, channel.keys.LastGivenTime());
    }
    schedule.Read(source, lastKeyTime);
    for (RigChannel& channel : added) {
        channel.keys.Fit(schedule.length);
        // Bone and property must both match, so a new "x" leaves an old "move" in place. Within
        // one source, a later channel for the same bone and property replaces the earlier one.
        std::erase_if(channels, [&](const RigChannel& old) {
            return old.boneName == channel.boneName && old.property == channel.property;
        });
        channels.push_back(std::move(channel));
    }
    // Comes last so that it covers old and new channels alike: a speed of 2 stretches by 0.5.
    if (const Json* speed = source.Find("speed")) {
        if (speed->AsFloat() <= 0) {
            throw JsonError("the speed must be above 0");
        }
        stretch(1 / speed->AsFloat());
    }
}

void RigAnimation::Apply(std::vector<BonePose>& pose, float time, float weight) const {
    for (const RigChannel& channel : channels) {
        channel.Apply(pose[channel.bone], time, weight);
    }
}
