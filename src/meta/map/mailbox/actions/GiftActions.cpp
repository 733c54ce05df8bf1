// The map's actions for what the server has put into the inventory free of charge.

#include "economy/inventory/Inventory.h"
#include "economy/rewards/RewardManager.h"
#include "engine/reflect/Describe.h"
#include "meta/shop/FreeGiftManager.h"
#include "meta/shop/ShopIAPBoughtPopup.h"
#include "services/mailbox/MessageAction.h"
#include "ui/popups/PopupHost.h"

// Locks the buttons while the inventory holds a donated bundle. The manager's check runs whether
// or not there is one, and the action lasts until the manager calls back.
class FreeGiftCheckAction : public MessageAction {
    DESCRIBED(FreeGiftCheckAction, MessageAction)

    bool ShouldLockButtons() const override { return m_inventory->HasBundle(BundleSourceType::Donation); }
    Observable<> Run() override {
        return RunUntilCalledBack([this](Delegate<> done) { m_freeGiftManager->CheckFreeGift(done); });
    }

    Inject<FreeGiftManager> m_freeGiftManager;
    Inject<Inventory> m_inventory;
};

DESCRIBE(FreeGiftCheckAction) {
    INJECTS(m_freeGiftManager, m_inventory);
}

// Shows a free shop product that was never collected.
class CheckFreeIAPAction : public MessageAction {
    DESCRIBED(CheckFreeIAPAction, MessageAction)

    bool ShouldLockButtons() const override { return m_inventory->HasBundle(BundleSourceType::FreeShopProduct); }
    Observable<> Run() override {
        // Looked up again rather than relying on the answer given for the lock, since actions that
        // ran in between may have changed the inventory.
        const std::optional<InventoryItemBundle> bundle = m_inventory->GetBundle(BundleSourceType::FreeShopProduct);
        // With nothing to collect the action completes at once, and the run moves on without a
        // popup.
        if (!bundle) return Streams::Just();
        return RunUntilCalledBack([&bundle](Delegate<> done) {
            // The popup receives the callback along with the reward made from the bundle, so the
            // action lasts until the popup calls it.
            PopupHost::Show<ShopIAPBoughtPopup>()->Setup(RewardManager::CreateRewardFromBundle(*bundle), done);
        });
    }

    Inject<Inventory> m_inventory;
};

DESCRIBE(CheckFreeIAPAction) {
    INJECTS(m_inventory);
}
