#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/kit/PlayerComm.h"
#include "engine/async/Task.h"
#include "engine/base/Delegate.h"

// The backend kit's player messages, as the feed's controller needs them, so that it can be tried against another.
class IPlayerCommSkerry {
public:
    using SuccessCallback = Skerry::PlayerComm::SuccessCallback;
    using ErrorCallback = Skerry::PlayerComm::ErrorCallback;
    using MessagePtr = Skerry::PlayerComm::MessagePtr;

    virtual ~IPlayerCommSkerry() = default;

    virtual void Sync(SuccessCallback onSuccess, ErrorCallback onError) = 0;
    // Null when the last sync brought no feed of that name.
    virtual const std::vector<std::shared_ptr<Skerry::FeedMessage>>* GetFeedMessages(const std::string& feed) const = 0;
    virtual std::vector<std::shared_ptr<Skerry::DirectMessage>> GetDirectMessages() const = 0;
    // Marks it read, and then reports that it was viewed.
    virtual void ProcessMessage(MessagePtr message, SuccessCallback onRead, ErrorCallback onReadError,
                                SuccessCallback onViewed, ErrorCallback onViewError) = 0;
    virtual void ProcessSurvey(MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError) = 0;
    virtual void ClaimMessageReward(MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError) = 0;
    virtual std::vector<std::string> Feeds() const = 0;
    virtual bool IsReady() const = 0;
    virtual void FetchFeedsFromSkerry(Delegate<void(bool)> onDone) = 0;
    virtual void StartPeriodicSync(Skerry::PlayerComm::NewDirectMessagesHandler onDirectMessages,
                                   Skerry::PlayerComm::NewFeedMessagesHandler onFeedMessages) = 0;
    // Nothing when the page could not be asked for.
    virtual Task<std::optional<Skerry::PlayerComm::Result>> LoadPage(MessagePtr message, Delegate<> onLoaded) = 0;
    virtual void LoadAssets(MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError) = 0;
};
