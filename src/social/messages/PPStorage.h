#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Described.h"
#include "social/messages/MessageData.h"

namespace PlayerCommunication {

// A reward of a message as the store keeps it.
struct Reward {
    DESCRIBED(Reward)

    Reward() = default;
    Reward(std::string id, int amount) : amount(amount), id(std::move(id)) {}

    int amount = 0;
    std::string id;
};

} // namespace PlayerCommunication

// What the player did on this device with one message of the feed.
struct PPData {
    DESCRIBED(PPData)

    PPData() = default;
    explicit PPData(const MessageData& message);

    void AddRewards(const std::vector<Skerry::RewardContentElement>& elements);
    bool Read() const { return read > 0; }
    bool HasRewards() const { return !rewards.empty(); }

    std::string id;
    // 0 while unread; else when it was read, in ticks of local time.
    std::int64_t read = 0;
    // It has been opened by itself once.
    bool auto_open = false;
    // The message asked to be opened by itself.
    bool requestAutoOpen = false;
    // As they were when the record was made.
    std::vector<PlayerCommunication::Reward> rewards;
    bool isClaimed = false;
    bool surveyOpened = false;
    // How often the player went into a level while it waited to open by itself.
    int ignoreCount = 0;
    // It opens before the player can play again.
    bool forceOpen = false;
};

// The local message store, one JSON text in the save file under "PlayerComm". Each change returns the text to save.
struct PPStorage {
    DESCRIBED(PPStorage)

    PPStorage() = default;
    // Unix seconds.
    explicit PPStorage(std::int64_t time) : timestamp(time) {}

    // Adds a record for each listed id that has none, and keeps the rest. Records of messages that the backend no
    // longer lists stay, so that a message that comes back is not news again; none counts as an expired reward.
    std::string UpdateStorageList(const std::vector<PPData>& serverList, std::vector<PPData> localList,
                                  std::vector<std::string>& expiredRewards);
    // Null when there is none.
    PPData* GetDataFromMessage(const std::string& messageId);
    std::string SetLocalMessageRead(MessageData& message);
    std::string SetLocalMessageClaimed(MessageData& message);
    std::string SetLocalMessageAutoOpen(const MessageData& message);
    std::string SetLocalMessageSurveyOpened(MessageData& message);
    std::string ToJson() const;

    // None until a parse lists the messages.
    std::optional<std::vector<PPData>> ppData;
    // Unix seconds; nothing reads it.
    std::int64_t timestamp = 0;

private:
    // Made when a message has none, so that a mark is never lost.
    PPData& RecordOf(const MessageData& message);
};
