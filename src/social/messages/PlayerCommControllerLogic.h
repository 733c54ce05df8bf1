#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Subject.h"
#include "engine/async/Task.h"
#include "engine/base/Owner.h"
#include "engine/base/Signal.h"
#include "social/messages/IPlayerCommSkerry.h"
#include "social/messages/PPStorage.h"

class IPlayerCommProxy;
class PlayerCommController;

// The state of the feed after the first login: the sorted messages with their local marks, the messages that wait to
// open by themselves, and what each message's buttons do.
class PlayerCommControllerLogic {
public:
    using MessagePtr = std::shared_ptr<MessageData>;

    enum class ServerResponse { Waiting, Success, Failed, Retry, Cancelled };

    static constexpr int ClaimAttempts = 5;
    static constexpr double ClaimTimeoutSeconds = 10;
    static constexpr double ClaimRetrySeconds = 0.5;
    // The backend's answer to a claim of a reward that was already claimed, on this device or another.
    static constexpr int AlreadyClaimedStatus = 409;

    // Throws without a controller. The kit layer is made on first use unless one is given.
    explicit PlayerCommControllerLogic(PlayerCommController* controller,
                                       std::unique_ptr<IPlayerCommSkerry> skerry = {});

    // Fetches the feeds and syncs once; the periodic sync follows only if both worked.
    void InitPlayerComm(Delegate<> onDone);
    void ParseMessages();
    // Has the fonts load what they lack for the sorted messages' texts, in any script that a message is written in.
    void CheckForAtlas();
    void InitParseMessages(Ref<IPlayerCommProxy> proxy);
    std::vector<MessagePtr> GetAllMessages();
    void GetMessages(const std::vector<std::shared_ptr<Skerry::Message>>& kitMessages, std::vector<MessagePtr>& list,
                     const std::string& feedName);
    MessagePtr CreateMessageData(std::shared_ptr<Skerry::Message> kitMessage, const std::string& feedName);
    void CheckPlayerPrefsForNotification(const std::vector<MessagePtr>& models);
    std::vector<MessagePtr> GetAllMessagesSorted(const std::vector<MessagePtr>& models);
    void CheckNewMessages(const std::vector<std::string>& ids);
    void CheckNewFeedMessages(const std::vector<Skerry::PlayerComm::FeedMessageId>& ids);
    void UpdateForceOpenMessages();
    void IncreaseMessageIgnoreCount();
    Routine LandingSequence();
    void SetLocalMessageRead(MessagePtr message);
    void ResetAllMessagesSorted();
    void RemoveMessage(MessagePtr message);
    void LoadAssets(MessagePtr message, Delegate<void(bool, std::string)> onLoaded);
    // True, with the offline popup shown, when there is no network.
    bool CheckOfflineAndShowError();

    // What the buttons of a message do.
    void ProcessMessage(MessagePtr message);
    void ProcessURL(MessagePtr message);
    void ProcessSurvey(MessagePtr message);
    void ClaimMessageReward(MessagePtr message);
    void ShowIntroVideo(MessagePtr message);

    int UnreadCount() const { return m_unreadCount; }
    const std::vector<MessagePtr>& SortedMessages() const { return m_messageData; }
    const Ref<IPlayerCommProxy>& Proxy() const { return m_proxy; }
    std::string StoreURL() const;
    bool IsSurveyOpen() const { return m_isSurveyOpen; }
    // A claim is being tried, or a survey's page loads.
    bool IsBusy() const { return m_isClaiming || m_isSurveyOpen; }
    bool ForceSequence() const;
    bool RequireSequence() const;
    Observable<> MessagesParsedObservable() const { return m_messagesParsedSubject; }
    IPlayerCommSkerry& Skerry();

    Signal<int> OnNotificationChange;
    Signal<MessagePtr> OnClaimSuccessful;
    Signal<> OnSurveyLoaded;

private:
    Routine ProcessSurveyAsync(MessagePtr message);
    Routine ClaimMessageRewardAsync(MessagePtr message);
    void Save(const std::string& json) const;
    const PPData* RecordOf(const MessageData& message) const;

    Ref<IPlayerCommProxy> m_proxy;
    PlayerCommController* m_controller;
    std::deque<MessagePtr> m_promptList;
    std::unique_ptr<IPlayerCommSkerry> m_skerry;
    std::vector<MessagePtr> m_messageData;
    Subject<Unit> m_messagesParsedSubject;
    int m_unreadCount = 0;
    bool m_isSurveyOpen = false;
    bool m_isClaiming = false;
    std::set<std::string> m_ids;
    int m_retryCount = 0;
    ServerResponse m_claimState = ServerResponse::Waiting;
    bool m_claimedBefore = false;
    PPStorage m_localStorage;
    Lifetime m_lifetime;
};
