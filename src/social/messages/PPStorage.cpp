/*
 * Keeps a record for each message id of what the player did with that message, and hands back the
 * whole store as JSON text after a change. The mark methods get the record through RecordOf,
 * change it and return the text; writing that text to the save file is left to the caller.
 */
#include "social/messages/PPStorage.h"

#include "core/util/runtime/DateTimeUtils.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"

DESCRIBE(PlayerCommunication::Reward) {
    FIELDS(amount, id);
}

DESCRIBE(PPData) {
    FIELDS(id, read, auto_open, requestAutoOpen, rewards, isClaimed, surveyOpened, ignoreCount, forceOpen);
}

DESCRIBE(PPStorage) {
    FIELDS(ppData, timestamp);
}

// The record's own auto_open stays false here: the message's auto_open is a request and goes to
// requestAutoOpen, while the record's flag says that the opening has happened.
PPData::PPData(const MessageData& message) : id(message.Id()), requestAutoOpen(message.auto_open) {
    if (message.HasRewards()) AddRewards(message.Rewards());
}

void PPData::AddRewards(const std::vector<Skerry::RewardContentElement>& elements) {
    for (const Skerry::RewardContentElement& element : elements) {
        rewards.emplace_back(element.ProductName, static_cast<int>(element.ProductQuantity));
    }
}

// Existing records win and keep their place; new ids go to the end. Local A, B with listed B, C, C
// gives A, B, C, as the second C already finds the first. The list comes by value, so a caller may
// pass the store's own ppData.
std::string PPStorage::UpdateStorageList(const std::vector<PPData>& serverList, std::vector<PPData> localList,
                                         std::vector<std::string>& /*expiredRewards*/) {
    for (const PPData& listed : serverList) {
        if (std::ranges::none_of(localList, [&](const PPData& known) { return known.id == listed.id; }))
            localList.push_back(listed);
    }
    ppData = std::move(localList);
    return ToJson();
}

// The pointer leads into the vector, so it holds only until a record is added or the list is
// replaced.
PPData* PPStorage::GetDataFromMessage(const std::string& messageId) {
    if (!ppData) return nullptr;
    const auto found = std::ranges::find(*ppData, messageId, &PPData::id);
    return found == ppData->end() ? nullptr : &*found;
}

PPData& PPStorage::RecordOf(const MessageData& message) {
    if (PPData* known = GetDataFromMessage(message.Id())) return *known;
    if (!ppData) ppData.emplace();
    return ppData->emplace_back(message);
}

std::string PPStorage::SetLocalMessageRead(MessageData& message) {
    RecordOf(message).read = DateTimeUtils::LocalNow().Ticks();
    message.read = true;
    return ToJson();
}

// The record's read time is left alone, since isClaimed is enough for the sorting to drop the
// message.
std::string PPStorage::SetLocalMessageClaimed(MessageData& message) {
    RecordOf(message).isClaimed = true;
    message.read = true;
    return ToJson();
}

// Clearing forceOpen frees the play buttons even if the player closes the message unread.
std::string PPStorage::SetLocalMessageAutoOpen(const MessageData& message) {
    PPData& record = RecordOf(message);
    record.auto_open = true;
    record.forceOpen = false;
    return ToJson();
}

std::string PPStorage::SetLocalMessageSurveyOpened(MessageData& message) {
    RecordOf(message).surveyOpened = true;
    message.surveyOpened = true;
    return ToJson();
}

std::string PPStorage::ToJson() const {
    return ToJsonText(*this);
}
