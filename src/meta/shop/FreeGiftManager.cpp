#include "meta/shop/FreeGiftManager.h"

#include "engine/reflect/Describe.h"
#include "meta/economy/inventory/Inventory.h"
#include "meta/economy/popups/FreeGiftPopup.h"
#include "meta/economy/rewards/RewardManager.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(FreeGiftManager) {
    INJECTS(m_inventory);
}

void FreeGiftManager::Init(InitCallback onInitDone) {
    m_isInit = true;
    onInitDone(GetTypeInfo());
}

void FreeGiftManager::CheckFreeGift(Delegate<> callback) {
    const std::optional<InventoryItemBundle> gift = m_inventory->GetBundle(BundleSourceType::Donation);
    if (!gift) return callback();

    const Ref<FreeGiftPopup> popup = PopupHost::Show<FreeGiftPopup>();
    popup->Setup(RewardManager::CreateRewardFromBundle(*gift), "RESOURCES/FreeGiftTitle", "RESOURCES/FreeGiftText");
    popup->OnCloseAsObservable().First().Subscribe(this, [this, callback] { CheckFreeGift(callback); });
}
