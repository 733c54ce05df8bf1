/*
 * Describes event records and reward sources for JSON, and gives EventResponse a second, smaller
 * text form of its own through Save and Load. That form uses other keys than the description, such
 * as "EventId" for "eventId", so the two cannot be exchanged.
 */
#include "backend/responses/EventResponse.h"

#include "engine/reflect/Describe.h"

DESCRIBE(EventResponse) {
    type.Field("eventId", &Self::EventId).Field("start", &Self::Start).Field("end", &Self::End);
    type.Field("type", &Self::Type).Field("configuration", &Self::EventSkinConfiguration);
}

DESCRIBE(EventResponse::EventConfiguration) {
    FIELDS(skin);
}

DESCRIBE(EventRewardSourceData) {
    type.Field("eventId", &Self::EventId).Field("groupId", &Self::GroupId);
    type.Field("eventType", &Self::EventType).Field("position", &Self::PlayerPosition);
}

DESCRIBE(ShopEventRewardSourceData) {
    type.Field("eventId", &Self::EventId).Field("eventType", &Self::EventType);
    type.Field("rewardIndex", &Self::RewardIndex);
}

bool EventResponse::Equals(const EventResponse* first, const EventResponse* second) {
    // If either pointer is null, comparing the pointers gives true only when both are.
    return first && second ? *first == *second : first == second;
}

std::string EventResponse::Save() const {
    // The kind is stored as its number, so renumbering EventType would change the meaning of saved
    // texts.
    return Json::Object({{"EventId", EventId}, {"Start", Start}, {"End", End}, {"Type", static_cast<int>(Type)}})
        .Dump();
}

void EventResponse::Load(const std::string& text) {
    const Json saved = Json::Parse(text);
    // A missing key resets its field to the fallback and does not keep the old value.
    EventId = saved["EventId"].StringOr("");
    Start = saved["Start"].Int64Or(0);
    End = saved["End"].Int64Or(0);
    Type = static_cast<::EventType>(saved["Type"].IntOr(0));
}

// EventSkinConfiguration keeps whatever it held before.
void EventResponse::SetData(const EventResponse& other) {
    EventId = other.EventId;
    Start = other.Start;
    End = other.End;
    Type = other.Type;
}
