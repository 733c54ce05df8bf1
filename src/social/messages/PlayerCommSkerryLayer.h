#pragma once

#include "engine/base/Ref.h"
#include "social/messages/IPlayerCommSkerry.h"

class SkerryServices;

// The only door to the kit's player messages. It orders the feeds by their "priority", and always asks the current
// session's service, so a new login is followed.
class PlayerCommSkerryLayer : public IPlayerCommSkerry {
public:
    static constexpr int SyncIntervalSeconds = 600;

    explicit PlayerCommSkerryLayer(Ref<SkerryServices> services) : m_services(std::move(services)) {}

    void Sync(SuccessCallback onSuccess, ErrorCallback onError) override;
    const std::vector<std::shared_ptr<Skerry::FeedMessage>>* GetFeedMessages(const std::string& feed) const override;
    std::vector<std::shared_ptr<Skerry::DirectMessage>> GetDirectMessages() const override;
    void ProcessMessage(MessagePtr message, SuccessCallback onRead, ErrorCallback onReadError, SuccessCallback onViewed,
                        ErrorCallback onViewError) override;
    void ProcessSurvey(MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError) override;
    void ClaimMessageReward(MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError) override;
    std::vector<std::string> Feeds() const override;
    bool IsReady() const override { return m_isReady; }
    void FetchFeedsFromSkerry(Delegate<void(bool)> onDone) override;
    void StartPeriodicSync(Skerry::PlayerComm::NewDirectMessagesHandler onDirectMessages,
                           Skerry::PlayerComm::NewFeedMessagesHandler onFeedMessages) override;
    Task<std::optional<Skerry::PlayerComm::Result>> LoadPage(MessagePtr message, Delegate<> onLoaded) override;
    void LoadAssets(MessagePtr message, SuccessCallback onSuccess, ErrorCallback onError) override;

    // A feed without a priority, or with one that is no whole number, comes last.
    static int Priority(const Skerry::FeedInfo& feed);

private:
    Ref<Skerry::PlayerComm> Comm() const;

    Ref<SkerryServices> m_services;
    bool m_isReady = false;
};
