#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"

class IPlayerCommProxy;
class Inventory;
class MessageData;
class RewardManager;
class Sprite;

// The feed of messages from the maker, for the map, the inbox and the level's end.
class IPlayerCommController {
public:
    using MessagePtr = std::shared_ptr<MessageData>;

    virtual ~IPlayerCommController() = default;

    // The number for the unread badges; 0 while offline.
    virtual Signal<int>& OnNotificationChange() = 0;
    virtual Signal<MessagePtr>& OnClaimSuccessful() = 0;
    // A survey page or a link has loaded.
    virtual Signal<>& OnRemoveLoadingScreen() = 0;

    // Unread messages that are not pinned.
    virtual int UnreadCount() const = 0;
    // Keeps the map's proxy and reads the feed again.
    virtual void InitMessageParse(Ref<IPlayerCommProxy> proxy) = 0;
    // Pinned unread ones, then other unread ones, then read ones.
    virtual std::vector<MessagePtr> SortedMessages() const = 0;
    // An unread message asks to be read on the map, and so sends the player back there when a level is won.
    virtual bool BackToLobbyWaiting() const = 0;
    // Empty without a map.
    virtual std::string Language() const = 0;
    virtual bool IsSurveyOpen() const = 0;
    // Whether what a message's button started still runs: a claim, a survey's page or a link being opened.
    virtual bool IsActionUnderWay() const = 0;
    // A message waits to open by itself before the player may play again.
    virtual bool ForceSequence() const = 0;
    // The map has something to show: a message to open by itself, or claimed rewards.
    virtual bool RequireSequence() const = 0;
    virtual void SetMessageRead(MessagePtr message) = 0;
    virtual void ResetAllMessagesSorted() = 0;
    virtual Ref<Sprite> GetRewardIcon(const std::string& itemId) const = 0;
    virtual Ref<Sprite> GetBadge(int avatarId) const = 0;
    virtual void SendAnalyticsEvent(OrderedMap<std::string, std::string> parameters) const = 0;
    virtual void Dispose() = 0;
    // Shows claimed rewards and at most one message that opens by itself.
    virtual Routine LandingSequence() = 0;
    virtual void ProcessUrl(const std::string& url, const std::string& backupUrl) = 0;
    virtual void RemoveMessage(MessagePtr message) = 0;
    virtual bool IsConnected() const = 0;
    virtual Ref<::Inventory> Inventory() const = 0;
    virtual Ref<::RewardManager> RewardManager() const = 0;
    // Told whether it worked, and the picture's file.
    virtual void LoadAssets(MessagePtr message, Delegate<void(bool, std::string)> onLoaded) = 0;
    virtual void ShowIntroVideo() = 0;
};
