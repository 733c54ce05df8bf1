/*
 * Matches the current saga level against the configured power-up unlocks: the entry for the level
 * to play next drives the unlock popup, and the entry for the level just won drives the free gift.
 * An empty id stands for no entry. A flag per power-up in the user prefs remembers that its popup
 * was shown.
 */
#include "meta/map/unlocks/UnlockPowerUpManager.h"

#include "backend/profile/CoreProgressBase.h"
#include "config/items/InventoryItems.h"
#include "config/parameters/EconomyParameters.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/services/IUserPrefs.h"
#include "economy/inventory/Inventory.h"
#include "economy/popups/FreeGiftPopup.h"
#include "economy/rewards/RewardManager.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/map/unlocks/UnlockPowerUpPopup.h"
#include "ui/popups/PopupHost.h"

#include <algorithm>
#include <optional>

DESCRIBE(UnlockPowerUpManager) {
    INJECTS(m_userPrefs, m_progress, m_metaGameParameters, m_inventory);
}

void UnlockPowerUpManager::Init(InitCallback onInitDone) {
    m_isInit = true;
    onInitDone(GetTypeInfo());
}

std::string UnlockPowerUpManager::GetPowerUpToUnlock() const {
    return PowerUpAt(m_progress->CurrentSagaLevel());
}

std::string UnlockPowerUpManager::GetLastUnlockedPowerUp() const {
    return PowerUpAt(m_progress->CurrentSagaLevel() - 1);
}

bool UnlockPowerUpManager::HasUnlockablePowerUp() const {
    return m_inventory->GetBundle(GiftBundleId()).has_value();
}

int UnlockPowerUpManager::GetUnlockLevel(std::string_view powerUpId) const {
    return m_metaGameParameters->GetPowerUpUnlockedLevel(powerUpId);
}

bool UnlockPowerUpManager::IsUnlocked(std::string_view powerUpId) const {
    return m_metaGameParameters->IsPowerUpUnlocked(m_progress->CurrentSagaLevel(), powerUpId);
}

bool UnlockPowerUpManager::IsUnlockedNow(std::string_view powerUpId) const {
    return GetUnlockLevel(powerUpId) == m_progress->CurrentSagaLevel();
}

bool UnlockPowerUpManager::UnlockPopupShown() const {
    return m_userPrefs->GetBool(UnlockPopupKey());
}

Observable<> UnlockPowerUpManager::ShowUnlockPopup() {
    const Ref<UnlockPowerUpPopup> popup = PopupHost::Show<UnlockPowerUpPopup>();
    popup->Setup(GetPowerUpToUnlock());
    // The key is built while the popup opens, since it follows the current level and could name
    // another power-up by the time the popup closes.
    return popup->OnCloseAsObservable().First().DoOnCompleted(
        [this, key = UnlockPopupKey()] { m_userPrefs->SetBool(key, true); });
}

Routine UnlockPowerUpManager::CheckFreePowerUps() {
    const std::optional<InventoryItemBundle> gift = m_inventory->GetBundle(GiftBundleId());
    // Both are needed: a power-up at the level just won, and its bundle in the inventory.
    // Otherwise the routine ends without a popup.
    if (!IsUserInteractionRequired() || !gift) co_return;
    const Ref<FreeGiftPopup> popup = PopupHost::Show<FreeGiftPopup>();
    popup->Setup(RewardManager::CreateRewardFromBundle(*gift), "RESOURCES/BoosterGiftTitle",
                 "RESOURCES/BoosterGiftText", {{"BoosterName", UnlockPowerUpPopup::NameOf(GetLastUnlockedPowerUp())}});
    co_await popup->OnCloseAsObservable().First();
}

std::string UnlockPowerUpManager::PowerUpAt(int level) const {
    const std::vector<PowerupUnlocking>& unlocks = m_metaGameParameters->Data().powerupUnlocking;
    // Takes the first entry for the level, so a second power-up at the same level is not found.
    const auto found = std::ranges::find(unlocks, level, &PowerupUnlocking::level);
    return found == unlocks.end() ? "" : found->itemId;
}

std::string UnlockPowerUpManager::GiftBundleId() const {
    // Follows the level just won: the gift for an id of X is looked up as UnlockPowerupBundle_X.
    return Format("{0}_{1}", UNLOCK_POWERUP_BUNDLE, GetLastUnlockedPowerUp());
}
