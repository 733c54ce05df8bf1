#pragma once

#include <memory>
#include <string>

#include "backend/messages/IPlayerCommController.h"
#include "core/services/IInitializable.h"
#include "engine/async/Streams.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"
#include "social/messages/MessageData.h"

class BadgeSpriteMapping;
class ChapterManager;
class ClientOperationManager;
class CoreProgressBase;
class IUserPrefs;
class PlayerCommControllerLogic;
class ShopSpriteMapping;
class SkerryService;
class SkerryServices;
namespace Skerry {
class PlayerComm;
}

// The feed of messages from the maker: fetched after the first login, again after a relogin that brings a new message
// service, and then every ten minutes; merged with what the player did with them on this device, counted for the
// badges and opened by the map's landing sequence.
class PlayerCommController : public Object, public IInitializable, public IPlayerCommController {
    DESCRIBED(PlayerCommController, Object)

public:
    static constexpr const char* PP_Key = "PlayerComm";

    PlayerCommController();
    ~PlayerCommController() override;

    Signal<int>& OnNotificationChange() override { return m_onNotificationChange; }
    Signal<MessagePtr>& OnClaimSuccessful() override { return m_onClaimSuccessful; }
    Signal<>& OnRemoveLoadingScreen() override { return m_onRemoveLoadingScreen; }

    int UnreadCount() const override;
    void InitMessageParse(Ref<IPlayerCommProxy> proxy) override;
    std::vector<MessagePtr> SortedMessages() const override;
    bool BackToLobbyWaiting() const override;
    std::string Language() const override;
    bool IsSurveyOpen() const override;
    bool IsActionUnderWay() const override;
    bool ForceSequence() const override;
    bool RequireSequence() const override;
    void SetMessageRead(MessagePtr message) override;
    void ResetAllMessagesSorted() override;
    Ref<Sprite> GetRewardIcon(const std::string& itemId) const override;
    Ref<Sprite> GetBadge(int avatarId) const override;
    void SendAnalyticsEvent(OrderedMap<std::string, std::string> parameters) const override;
    void Dispose() override;
    Routine LandingSequence() override;
    void ProcessUrl(const std::string& url, const std::string& backupUrl) override;
    void RemoveMessage(MessagePtr message) override;
    bool IsConnected() const override;
    Ref<::Inventory> Inventory() const override { return m_inventory; }
    Ref<::RewardManager> RewardManager() const override { return m_rewardManager; }
    void LoadAssets(MessagePtr message, Delegate<void(bool, std::string)> onLoaded) override;
    void ShowIntroVideo() override;

    bool IsInit() const override { return m_isInit; }
    void Init(InitCallback onInitDone) override;
    void BeforeReset() override {}
    void Reset() override;

    void SavePlayerCommPrefs(const std::string& json);
    // Empty when there is none.
    std::string GetPlayerCommPrefs();
    void ProcessExpiredMessages(const std::vector<std::string>& messageIds);
    void OnChangeConnectivity(bool reachable);

    Ref<IPlayerCommProxy> Proxy() const { return m_proxy; }
    Ref<SkerryServices> Services() const { return m_skerryServices; }
    // The logic, made at the first login; null before.
    PlayerCommControllerLogic* Logic() const { return m_logic.get(); }

private:
    void InitAsync();
    void MakeLogic();
    // A parse that finds something for the map while it is shown has the landing sequence run again.

    Ref<IPlayerCommProxy> m_proxy;
    std::unique_ptr<PlayerCommControllerLogic> m_logic;
    // The kit's message service that the logic was last set up on.
    Ref<Skerry::PlayerComm> m_setUpComm;
    Signal<int> m_onNotificationChange;
    Signal<MessagePtr> m_onClaimSuccessful;
    Signal<> m_onRemoveLoadingScreen;
    bool m_isInit = false;
    bool m_isOpeningPage = false;
    SubscriptionBag m_disposables;

    Inject<::Inventory> m_inventory;
    Inject<::RewardManager> m_rewardManager;
    Inject<ShopSpriteMapping> m_shopSpriteMapping;
    Inject<BadgeSpriteMapping> m_badgeSpriteMapping;
    Inject<IUserPrefs> m_userPrefs;
    Inject<ClientOperationManager> m_clientOperationManager;
    Inject<SkerryService> m_skerryService;
    Inject<SkerryServices> m_skerryServices;
    Inject<ChapterManager> m_chapterManager;
    Inject<CoreProgressBase> m_coreProgress;
};
