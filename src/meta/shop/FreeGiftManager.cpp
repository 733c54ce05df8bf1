/*
 * Shows donated gifts one popup at a time and asks for a sequence run when some are waiting.
 * AnnounceGifts posts the message and requests the run, while CheckFreeGift works through the
 * gifts and calls back when none is left.
 */
#include "meta/shop/FreeGiftManager.h"

#include "core/events/records/MapEvents.h"
#include "economy/inventory/Inventory.h"
#include "economy/popups/FreeGiftPopup.h"
#include "economy/rewards/RewardManager.h"
#include "engine/reflect/Describe.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(FreeGiftManager) {
    FIELDS(m_metaScreenSequenceListener);
    INJECTS(m_inventory, m_mailbox);
    METHODS(AnnounceGifts);
}

void FreeGiftManager::Init(InitCallback onInitDone) {
    m_metaScreenSequenceListener.StartListening(this);
    m_isInit = true;
    onInitDone(GetTypeInfo());
}

void FreeGiftManager::CheckFreeGift(Delegate<> callback) {
    const std::optional<InventoryItemBundle> gift = m_inventory->GetBundle(BundleSourceType::Donation);
    if (!gift) return callback();

    const Ref<FreeGiftPopup> popup = PopupHost::Show<FreeGiftPopup>();
    popup->Setup(RewardManager::CreateRewardFromBundle(*gift), "RESOURCES/FreeGiftTitle", "RESOURCES/FreeGiftText");
    // Closing a popup checks the inventory again, so two gifts give two popups and then the
    // callback. The bundle must have left the inventory by then, or the same gift is shown again.
    popup->OnCloseAsObservable().First().Subscribe(this, [this, callback] { CheckFreeGift(callback); });
}

void FreeGiftManager::AnnounceGifts() {
    if (!m_inventory->HasBundle(BundleSourceType::Donation) || PopupHost::AnyPopupVisible()) return;
    // Posted before the run is requested, so that the message is already waiting when the sequence
    // starts.
    m_mailbox->Post<FreeGiftCheckMessage>();
    EventManager::Send(Event_RequestSequenceRun());
}
