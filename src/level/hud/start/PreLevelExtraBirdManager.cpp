/*
 * Decides whether the extra bird is on offer, free or for sale, and settles the choice. While the
 * popup is open the panel changes only the public flags. HandlePurchase then compares them with
 * what the inventory holds, and grants, refunds or buys a bird, or does nothing. The count of
 * toggles lasts across popups until a level is completed.
 */
#include "level/hud/start/PreLevelExtraBirdManager.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/InventoryOperations.h"
#include "backend/operations/OperationResult.h"
#include "backend/profile/CoreProgressBase.h"
#include "config/items/ItemIds.h"
#include "config/items/ItemType.h"
#include "config/parameters/MapConfigs.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/services/IUserPrefs.h"
#include "core/util/rules/GameUtils.h"
#include "economy/inventory/Inventory.h"
#include "engine/reflect/Describe.h"
#include "level/model/CoreLevelManager.h"
#include "level/model/LevelRules.h"

#include <algorithm>

namespace {

constexpr const char* AnalyticsAction = "pre_movesplus1";

} // namespace

DESCRIBE(PreLevelExtraBirdManager) {
    STATE(IsEquipped, IsCancelled, IsFreeNow, ToggleCount);
    INJECTS(m_coreLevelManager, m_coreProgress, m_metaGameParameters, m_userPrefs, m_inventory, m_operationManager);
}

void PreLevelExtraBirdManager::OnContextStart() {
    EventManager::Connect(SimpleEvent::LevelCompleted, this, &PreLevelExtraBirdManager::OnLevelCompleted);
}

const PreLevelExtraBirdConfig* PreLevelExtraBirdManager::Config() const {
    const auto& config = m_metaGameParameters->Data().PreLevelExtraBirdConfig;
    return config ? &*config : nullptr;
}

const GameParameterDataBase::IngameProduct* PreLevelExtraBirdManager::Product() const {
    return m_metaGameParameters->GetIngameProduct(ItemIds::PreLevelExtraBird);
}

bool PreLevelExtraBirdManager::IsExtraBirdEnabled() const {
    // The product is part of the test because Buy dereferences it without a check of its own.
    return Config() && Config()->Enabled && Product();
}

bool PreLevelExtraBirdManager::ShowPopup() const {
    return Config() && Config()->ShowPreLevelPopup;
}

bool PreLevelExtraBirdManager::IsAlreadyUnlocked() const {
    // Strictly past the unlock level: with UnlockLevel 10 this is false at level 10, which IsFree
    // handles, and true from level 11.
    return Config() && Config()->UnlockLevel < m_coreProgress->CurrentSagaLevel();
}

bool PreLevelExtraBirdManager::IsFree() const {
    const int level = m_coreProgress->CurrentSagaLevel();
    // Free in two cases. One is the unlock level itself; the other is a later level for a player
    // who has not had the tutorial, as long as the popup is on and the level is not itself a
    // tutorial.
    if (Config() && level == Config()->UnlockLevel) return true;
    return ShowPopup() && IsAlreadyUnlocked() && !HasTutorialBeenShown() &&
           !GameUtils::IsTutorialLevel(*m_coreLevelManager, level);
}

bool PreLevelExtraBirdManager::HasTutorialBeenShown() const {
    return m_userPrefs->GetBool(TUTORIAL_PLAYER_PREFS_KEY);
}

void PreLevelExtraBirdManager::SetHasTutorialBeenShown(bool shown) {
    m_userPrefs->SetBool(TUTORIAL_PLAYER_PREFS_KEY, shown);
}

void PreLevelExtraBirdManager::CheckIfAlreadyUnlocked() {
    // This also ends the second free case in IsFree, so from then on such a player has to pay.
    if (IsAlreadyUnlocked()) SetHasTutorialBeenShown(true);
}

void PreLevelExtraBirdManager::Equipt() {
    // For paid birds only. The panel sets IsEquipped directly for a free one, which leaves
    // ToggleCount alone.
    IsEquipped = true;
    ++ToggleCount;
}

void PreLevelExtraBirdManager::HandlePurchase(Delegate<> onSuccess) {
    // Read and cleared before the early return, so that a cancellation cannot carry over to a
    // later offer.
    const bool wasCancelled = std::exchange(IsCancelled, false);
    if (!IsExtraBirdEnabled() || !(IsAlreadyUnlocked() || IsFree())) return;

    // A paid offer compares what is held with what was chosen. Held and put back gives a refund;
    // held, put back and taken again changes nothing, as IsEquipped is true. Not held but equipped
    // is a purchase, and equipped then put back costs nothing.
    const bool isHeld = m_inventory->HasPreLevelExtraBird();
    // IsFreeNow keeps the offer free if IsFree has changed since the panel was set up, for example
    // because the tutorial was marked as shown. A bird already held is not granted twice.
    if (IsFree() || IsFreeNow) {
        if (!isHeld) m_inventory->ApplyInventoryOperation(ItemType::PreLevelBooster, 1, ItemIds::PreLevelExtraBird);
        IsEquipped = false;
    } else if (isHeld && wasCancelled && !IsEquipped) {
        m_operationManager->Apply<ClientOperations::InventoryRefundOperation>(ItemType::PreLevelBooster,
                                                                              ItemIds::PreLevelExtraBird);
        m_operationManager->Flush();
    } else if (!isHeld && IsEquipped && Buy()) {
        IsEquipped = false;
        m_operationManager->Flush();
        onSuccess();
    }
}

bool PreLevelExtraBirdManager::Buy() {
    // HandlePurchase has already made sure that there is a product. The copy keeps its cost and
    // amount at hand for the analytics after the purchase.
    const GameParameterDataBase::IngameProduct product = *Product();
    if (m_inventory->ApplyInventoryPurchaseOperation(product.productID) != ClientOperations::OperationResult::Succeed)
        return false;
    Inventory::SendCurrencyUseAnalytics(product.costAmount, std::min(product.costAmount, m_inventory->GetPaidCoins()),
                                        product.amount, ItemIds::CurrencyHardCoin, AnalyticsAction, AnalyticsAction,
                                        AnalyticsAction);
    return true;
}
