#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/kit/PlayerMessages.h"
#include "backend/kit/Service.h"
#include "engine/base/Delegate.h"

namespace Skerry {

// Fetches and caches the player's messages, and tells the backend what the player does with them.
class PlayerComm : public Service {
public:
    static constexpr int DefaultSyncTimeout = 60;
    static constexpr int DefaultMaxFetchMessageNumber = 50;

    using SuccessCallback = Delegate<>;
    // The code is the HTTP status, 0 when there was none.
    using ErrorCallback = Delegate<void(int code, const std::string& message)>;
    using FetchAvailableFeedsSuccessCallback = Delegate<void(const std::vector<Feed>&)>;
    using NewMessagesHandler = Delegate<void(const std::vector<Message>&)>;

    PlayerComm(Session& session, std::vector<std::string> feedNames,
               int maxFetchMessageNumber = DefaultMaxFetchMessageNumber);

    void FetchAvailableFeeds(FetchAvailableFeedsSuccessCallback onSuccess, ErrorCallback onError);
    void Sync(SuccessCallback onSuccess, ErrorCallback onError);
    // Syncs now and then again after every time-out, until the service is disposed.
    void StartPeriodicSync(int syncTimeoutSeconds, NewMessagesHandler onDirectMessages,
                           NewMessagesHandler onFeedMessages);

    const std::vector<Message>& GetDirectMessages() const { return m_directMessages; }
    std::vector<Message> GetFeedMessages(const std::string& feedName) const;
    // Milliseconds since 1970; 0 before the first.
    std::int64_t LastSync() const { return m_lastSync; }

    // Downloads the message's loadable assets one after another, each to its AssetPath().
    void LoadMessageAssets(const Message& message, SuccessCallback onSuccess, ErrorCallback onError);
    static std::string AssetPath(const ContentElement& asset);

    void MarkMessageAsRead(const Message& message, SuccessCallback onSuccess, ErrorCallback onError);
    void ClaimMessageReward(const Message& message, SuccessCallback onSuccess, ErrorCallback onError);
    void ReportViewEvent(const Message& message, SuccessCallback onSuccess, ErrorCallback onError);
    // These two throw when the message has no survey of that name.
    void ReportSurveyOpenedEvent(const Message& message, const std::string& elementName, SuccessCallback onSuccess,
                                 ErrorCallback onError);
    void LoadAndShowSurveyAsync(const Message& message, const std::string& elementName, Delegate<> onSurveyLoaded,
                                Delegate<> onSurveyClosed);

    std::vector<std::string> FeedNames;

private:
    std::string PlayerPath(const std::string& rest) const;
    void SyncAndRepeat(int timeoutSeconds);
    std::vector<Message> AllFeedMessages() const;
    void Download(std::vector<ContentElement> assets, SuccessCallback onSuccess, ErrorCallback onError);
    void Post(const char* action, Json body, SuccessCallback onSuccess, ErrorCallback onError);

    int m_maxFetchMessageNum;
    std::vector<Message> m_directMessages;
    std::vector<Feed> m_feeds;
    std::int64_t m_lastSync = 0;
    bool m_monitoring = false;
    NewMessagesHandler m_directMessagesReceivedCallback;
    NewMessagesHandler m_feedMessagesReceivedCallback;
};

} // namespace Skerry
