/*
 * Reads events, actions and buses from a bank's JSON and fills in defaults for what is left out.
 * Values that would break the later arithmetic are refused here with a JsonError, so FactorAt and
 * the mixer can calculate without checking again.
 */
#include "engine/audio/SoundEvent.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Json.h"

namespace {

float ReadNumber(const Json& json, std::string_view key, float fallback) {
    return json.Has(key) ? json[key].AsFloat() : fallback;
}

std::vector<std::string> ReadNames(const Json& json) {
    // A single name may be written without a list around it.
    if (json.IsString()) return {json.AsString()};
    std::vector<std::string> names;
    for (const Json& name : json.Items())
        names.push_back(name.AsString());
    return names;
}

std::vector<SoundCondition> ReadConditions(const Json& json) {
    std::vector<SoundCondition> conditions;
    for (const auto& [group, values] : json.Members())
        conditions.push_back({group, ReadNames(values)});
    return conditions;
}

std::optional<SoundResponse> ReadResponse(const Json& json) {
    if (json.IsNull()) return std::nullopt;
    const Json::ItemList& items = json.Items();
    // The low value must be below the high one, or FactorAt would divide by zero or run backwards.
    if (items.size() != 5 || items[1].AsFloat() >= items[3].AsFloat())
        throw JsonError("expected [parameter, low value, its factor, high value, its factor]");
    return SoundResponse{items[0].AsString(), items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat(),
                         items[4].AsFloat()};
}

SoundAction ReadAction(const Json& json) {
    // The fields must stay in the order in which SoundAction declares them, as C++ demands of
    // designated initializers.
    SoundAction action{.when = ReadConditions(json["when"]),
                       .stops = ReadNames(json["stop"]),
                       .during = ReadConditions(json["while"]),
                       .bus = json["bus"].StringOr(""),
                       .volume = ReadNumber(json, "volume", 1),
                       .pitch = ReadNumber(json, "pitch", 1),
                       .variation = ReadNumber(json, "vary", 0),
                       .delay = ReadNumber(json, "delay", 0),
                       .fade = ReadNumber(json, "fade", 0),
                       .loops = json.Has("loop") && json["loop"].AsBool(),
                       .pitchResponse = ReadResponse(json["bend"]),
                       .volumeResponse = ReadResponse(json["swell"])};
    // The mixer multiplies the pitch by 1 minus the variation at the lowest: 1 and 0.9 still leave
    // 0.1, but a variation of 1 could reach 0.
    if (action.pitch <= 0 || action.variation >= 1) throw JsonError("a pitch must stay above 0");
    for (const auto& [group, state] : json["state"].Members())
        action.states.emplace_back(group, state.AsString());
    for (const auto& [clip, seconds] : json["clips"].Members())
        action.clips.push_back({clip, seconds.AsFloat()});
    return action;
}

} // namespace

// With a factor of 0.5 at 0 and 1 at 10, a value of 5 gives 0.75, and 20 is held at 1.
float SoundResponse::FactorAt(float value) const {
    return std::lerp(factorAtLow, factorAtHigh, std::clamp((value - low) / (high - low), 0.0f, 1.0f));
}

SoundEvent SoundEvent::Read(std::string name, const Json& json) {
    SoundEvent event{
        .name = std::move(name), .slot = json["slot"].StringOr(""), .limit = json["limit"].IntOr(DefaultLimit)};
    for (const Json& action : json["actions"].Items())
        event.actions.push_back(ReadAction(action));
    return event;
}

SoundBus SoundBus::Read(std::string name, const Json& json) {
    SoundBus bus{
        .name = std::move(name), .volume = ReadNumber(json, "volume", 1), .spatial = json["spatial"].BoolOr(false)};
    for (const auto& [group, factors] : json["states"].Members()) {
        // Each state gets a rule of its own. A group has one value at a time, so factors for
        // different states of one group never multiply, while those of different groups do.
        for (const auto& [state, factor] : factors.Members())
            bus.rules.push_back({{group, {state}}, factor.AsFloat()});
    }
    return bus;
}
