#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/kit/PlayerMessages.h"
#include "backend/kit/Service.h"
#include "engine/async/Task.h"
#include "engine/base/Delegate.h"

namespace Skerry {

// Fetches and caches the player's messages, and tells the backend what the player does with them.
class PlayerComm : public Service {
public:
    static constexpr int DefaultSyncTimeout = 60;

    // In the order of the kinds of AnyContentElement.
    enum class ContentElementType { Link, Text, Reward, Asset, Survey, Custom };
    static ContentElementType TypeOf(const AnyContentElement& element) {
        return static_cast<ContentElementType>(element.index());
    }
    static constexpr int DefaultMaxFetchMessageNumber = 50;

    using SuccessCallback = Delegate<>;
    // The code is the HTTP status, 0 when there was none.
    using ErrorCallback = Delegate<void(int code, const std::string& message)>;
    using FetchAvailableFeedsSuccessCallback = Delegate<void(const std::vector<FeedInfo>&)>;
    using NewDirectMessagesHandler = Delegate<void(const std::vector<std::string>& messageIds)>;
    // A feed's name and the id of a message in it.
    using FeedMessageId = std::pair<std::string, std::string>;
    using NewFeedMessagesHandler = Delegate<void(const std::vector<FeedMessageId>&)>;
    // A sync replaces the cached messages; one that a caller holds stays valid.
    using MessagePtr = std::shared_ptr<Message>;

    struct Feed : FeedInfo {
        std::int64_t ReadPosition = 0;
        std::vector<std::shared_ptr<FeedMessage>> Messages;
    };

    struct Result {
        bool Success = false;
        std::string Message;
    };

    PlayerComm(Session& session, std::vector<std::string> feedNames,
               int maxFetchMessageNumber = DefaultMaxFetchMessageNumber);

    void FetchAvailableFeeds(FetchAvailableFeedsSuccessCallback onSuccess, ErrorCallback onError);
    void Sync(SuccessCallback onSuccess, ErrorCallback onError);
    // Syncs now and then again after every time-out, until the service is disposed.
    void StartPeriodicSync(int syncTimeoutSeconds, NewDirectMessagesHandler onDirectMessages,
                           NewFeedMessagesHandler onFeedMessages);

    const std::vector<std::shared_ptr<DirectMessage>>& GetDirectMessages() const { return m_directMessages; }
    // Null when the last sync brought no feed of that name.
    const std::vector<std::shared_ptr<FeedMessage>>* GetFeedMessages(const std::string& feedName) const;
    // Milliseconds since 1970; 0 before the first.
    std::int64_t LastSync() const { return m_lastSync; }

    // Downloads the message's loadable assets one after another, and sets each one's FilePath.
    void LoadMessageAssets(MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError);
    void MarkMessageAsRead(MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError);
    void ClaimMessageReward(MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError);
    void ReportViewEvent(MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError);
    // These two throw when the message has no survey of that name.
    void ReportSurveyOpenedEvent(MessagePtr message, const std::string& elementName, SuccessCallback onSuccess,
                                 ErrorCallback onError);
    Task<Result> LoadAndShowSurveyAsync(MessagePtr message, std::string elementName, Delegate<> onSurveyLoaded);

    std::vector<std::string> FeedNames;

private:
    std::string PlayerPath(const std::string& rest) const;
    void SyncAndRepeat(int timeoutSeconds);
    std::vector<std::string> DirectMessageIds() const;
    std::vector<FeedMessageId> FeedMessageIds() const;
    void DownloadFrom(std::size_t elementIndex, MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError);
    // What tells the backend which message is meant; null for anything but a direct or a feed message.
    Json Identify(const MessagePtr& message) const;
    void Post(const char* invalidMessage, const char* action, Json body, SuccessCallback onSuccess,
              ErrorCallback onError);
    void Refuse(const std::string& reason, ErrorCallback onError);

    int m_maxFetchMessageNum;
    std::vector<std::shared_ptr<DirectMessage>> m_directMessages;
    std::vector<Feed> m_feeds;
    std::int64_t m_lastSync = 0;
    // Seconds between the syncs of a periodic sync.
    int m_syncTimeout = DefaultSyncTimeout;
    bool m_monitoring = false;
    NewDirectMessagesHandler m_directMessagesReceivedCallback;
    NewFeedMessagesHandler m_feedMessagesReceivedCallback;
};

} // namespace Skerry
