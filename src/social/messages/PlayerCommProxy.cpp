/*
 * Joins the message controller to the map: it hands itself to the controller once the localizer is
 * ready, mirrors the unread count on a badge, opens links and turns claimed bundles in the
 * inventory into reward popups. A claim goes from UpdatePlayerState through a flush to
 * FlushCallBack, while CreatePopupForPendingBundles gathers bundles that are still waiting.
 * Opening a link shares m_openingPage, m_pageOpened and m_onLoaded between the fallback routine
 * and the focus and pause events.
 */
#include "social/messages/PlayerCommProxy.h"

#include "backend/messages/IPlayerCommController.h"
#include "backend/operations/ClientOperationManager.h"
#include "config/parameters/MetaGameParameters.h"
#include "economy/inventory/Inventory.h"
#include "economy/popups/SimpleRewardPopup.h"
#include "economy/rewards/RewardManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/device/Device.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/text/Label.h"
#include "services/settings/SettingsPopup.h"
#include "social/messages/PlayerCommSettingsIntegration.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(PlayerCommProxy) {
    FIELDS(m_iconNotification, m_number);
    STATE(m_openingPage);
    INJECTS(m_controller, m_metaGameParameters, m_localizer, m_clientOperationManager, m_inventory, m_rewardManager);
}

void PlayerCommProxy::OnStart() {
    SetNotificationIcon(0);
    StartRoutine(Register());
}

Routine PlayerCommProxy::Register() {
    // The controller can ask this proxy for the locale and for fonts, which both come from the
    // localizer, so it gets the proxy only after that is ready.
    co_await Until([this] { return m_localizer->IsInit(); });
    m_controller->InitMessageParse(this);
    m_controller->OnNotificationChange().Add(this, &PlayerCommProxy::SetNotificationIcon);
    // InitMessageParse may have changed the count before the listener was added, so it is read
    // once here.
    SetNotificationIcon(m_controller->UnreadCount());
}

void PlayerCommProxy::OnDestroy() {
    m_controller->OnNotificationChange().Remove(this, &PlayerCommProxy::SetNotificationIcon);
}

void PlayerCommProxy::SetNotificationIcon(int count) {
    m_iconNotification->SetActive(count > 0);
    m_number->SetText(Format("{0}", count));
}

std::string PlayerCommProxy::Language() const {
    return m_localizer->CurrentLocale();
}

std::string PlayerCommProxy::StoreURL() const {
    return m_metaGameParameters->Data().storeUrlGoogle;
}

void PlayerCommProxy::UpdatePlayerState(Delegate<> onDone) {
    // A failed flush goes on like a completed one: either way FlushCallBack looks in the inventory
    // for a bundle.
    m_clientOperationManager->FlushAsObservable(RequestType::Optional)
        .Subscribe(
            this, [] {}, [this, onDone](const StreamError&) { FlushCallBack(onDone); },
            [this, onDone] { FlushCallBack(onDone); });
}

// A reward claimed while the inbox is closed waits for the next landing sequence.
void PlayerCommProxy::FlushCallBack(Delegate<> onDone) {
    const std::optional<InventoryItemBundle> bundle = m_inventory->GetBundle(BundleSourceType::PlayerCommReward);
    if (!bundle) return onDone();
    const Ref<SettingsPopup> settings = PopupHost::GetOpenedPopup<SettingsPopup>();
    if (!settings || settings->IsClosing()) return;

    Vector2 origin(0);
    // Read before the settings close, while the message view still has its place on screen.
    // Without an inbox the reward starts from the zero vector.
    if (const Ref<PlayerCommSettingsIntegration> inbox = settings->Inbox()) origin = inbox->GetRewardPosition(0);
    settings->Close();
    m_rewardManager->ApplyReward(ChestType::SimpleRewardPopup, RewardManager::CreateRewardFromBundle(*bundle), origin,
                                 {this, [this, onDone](bool) {
                                      // onDone waits for this second flush, made after the reward
                                      // was applied, and runs whether it fails or completes.
                                      m_clientOperationManager->FlushAsObservable(RequestType::Optional)
                                          .Subscribe(
                                              this, [] {}, [onDone](const StreamError&) { onDone(); },
                                              [onDone] { onDone(); });
                                  }});
}

bool PlayerCommProxy::CreatePopupForPendingBundles(Delegate<> onDone) {
    std::vector<PaddockMeta::Reward> rewards;
    PaddockMeta::Reward all;
    for (const InventoryItemBundle& bundle : m_inventory->GetBundles(BundleSourceType::PlayerCommReward)) {
        // One reward is kept per bundle for claiming, while their items are merged for display:
        // bundles of two and three items show as five in a single popup.
        PaddockMeta::Reward& reward = rewards.emplace_back(RewardManager::CreateRewardFromBundle(bundle));
        all.items.insert(all.items.end(), reward.items.begin(), reward.items.end());
    }
    // False means that no popup was shown and that onDone will not be called.
    if (all.items.empty()) return false;
    const Ref<SimpleRewardPopup> popup = PopupHost::Show<SimpleRewardPopup>();
    if (!popup) return false;
    popup->Setup(all, Vector2(0), std::string("INBOX/claimPending"));
    // Nothing is claimed until the popup closes. The claims then go bundle by bundle, not as the
    // merged reward, and one flush follows them all. The list is captured by copy because this
    // method has long returned by then.
    popup->onClose.push_back({this, [this, rewards, onDone] {
                                  for (const PaddockMeta::Reward& reward : rewards) {
                                      m_rewardManager->ClaimReward(reward);
                                  }
                                  m_clientOperationManager->FlushAsObservable(RequestType::Optional)
                                      .Subscribe(
                                          this, [] {}, [onDone](const StreamError&) { onDone(); },
                                          [onDone] { onDone(); });
                              }});
    return true;
}

Observable<bool> PlayerCommProxy::EnsureFontAtlas(const std::string& text) {
    return m_localizer->EnsureFontAtlas(text);
}

void PlayerCommProxy::ProcessUrl(const std::string& url, const std::string& backupUrl, Delegate<> onLoaded) {
    m_onLoaded = std::move(onLoaded);
    m_openingPage = true;
    // The game goes on running while the page is open beside it, so a link that opened, or a window that took the
    // focus, has taken the player out of the game as much as it can: the backup link would open a second page.
    m_pageOpened = !url.empty() && Device::Current().OpenUrl(url);
    StartRoutine(WaitForLink(!url.empty(), backupUrl));
}

// Without a link of its own there is nothing to wait for, and the backup opens at once.
Routine PlayerCommProxy::WaitForLink(bool waits, std::string backupUrl) {
    const double began = Time::RealNow();
    if (waits) {
        // Waits at most LinkFallbackSeconds, and less if the player comes back first.
        co_await Until([this, began] { return !m_openingPage || Time::RealNow() - began >= LinkFallbackSeconds; });
    }
    // A cleared flag means that OnBackInGame has already run the callback, so neither the callback
    // nor the backup link follows.
    if (!m_openingPage) co_return;
    m_onLoaded();
    if (!m_pageOpened && !backupUrl.empty()) Device::Current().OpenUrl(backupUrl);
}

void PlayerCommProxy::OnAppFocus(bool focused) {
    if (!focused && m_openingPage) m_pageOpened = true;
    if (focused) OnBackInGame();
}

void PlayerCommProxy::OnAppPause(bool paused) {
    if (!paused) OnBackInGame();
}

void PlayerCommProxy::OnBackInGame() {
    // Focus and resume can both report the same return; the exchange clears the flag, so only the
    // first of them runs the callback.
    if (!std::exchange(m_openingPage, false)) return;
    m_onLoaded();
}
