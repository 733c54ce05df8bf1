/*
 * Shows the extra bird's offer in the look that fits the player, and turns clicks into flags on
 * PreLevelExtraBirdManager. Setup stores the price and whether the offer is free or blocked, and
 * the click handlers rely on those values, so it has to run first. Clicks change the look, the
 * flags and the coins in flight, but not the inventory. A paid offer is settled when the popup
 * closes, through HandlePurchase.
 */
#include "level/hud/start/UIExtraBirdPanel.h"

#include "config/parameters/GameParameterDataBase.h"
#include "config/parameters/MapConfigs.h"
#include "economy/bars/CoinsBar.h"
#include "economy/floaters/FloatingCoin.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/inventory/Inventory.h"
#include "level/hud/start/PreLevelExtraBirdManager.h"
#include "level/model/CoreLevelManager.h"
#include "level/model/LevelRules.h"
#include "level/session/ILevelShop.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/localization/labels/LocalizedRichText.h"

#include "core/util/rules/GameUtils.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"

DESCRIBE(UIExtraBirdPanel) {
    FIELDS(m_priceText, m_unlockText, m_buyButton, m_amountParticles, m_purchasable, m_locked, m_equipped, m_free,
           m_disabled, m_freeEquipped, m_floaterTemplate, m_floaterTargetPosition);
    // The panel works without these: coins then start at the coin bar, fly under the panel's own
    // transform, or do not fly at all when there is no bar.
    OPTIONAL_FIELDS(m_floaterStartPosition, m_floaterContainer, m_coinsBar);
    INJECTS(m_inventory, m_coreLevelManager, m_preLevelBirdManager, m_sceneObjectFactory, m_shop);
    METHODS(OnClickPurchase, OnClickUnequip, HandleActionOnPopupClose);
}

void UIExtraBirdPanel::Setup(int level, const PreLevelExtraBirdConfig& config,
                             const GameParameterDataBase::IngameProduct& product) {
    const bool held = m_inventory->HasPreLevelExtraBird();
    const bool reached = level >= config.UnlockLevel;
    m_price = product.costAmount;
    m_isFree = m_preLevelBirdManager->IsFree();
    // A tutorial level blocks the offer, except when it is the unlock level, where the bird is
    // introduced for free.
    m_isLevelTutorial = GameUtils::IsTutorialLevel(*m_coreLevelManager, level) && level != config.UnlockLevel;
    // Starting from what is held means that closing without a click settles to nothing: a held
    // bird is neither refunded nor bought again.
    m_preLevelBirdManager->IsEquipped = held;
    m_preLevelBirdManager->IsFreeNow = m_isFree;

    m_priceText->SetText(ToText(m_price));
    m_unlockText->SetArgument("LevelNumber", config.UnlockLevel);
    // With UnlockLevel 10 and nothing held or free, level 8 shows the locked look and level 12 the
    // purchasable one. A held bird hides both and shows as equipped, and a free offer replaces all
    // three.
    m_purchasable->SetActive(!held && !m_isFree && reached && !m_isLevelTutorial);
    m_locked->SetActive(!held && !m_isFree && !reached);
    m_equipped->SetActive(held && !m_isFree);
    m_free->SetActive(m_isFree);
    m_freeEquipped->SetActive(false);
    m_disabled->SetActive(reached && m_isLevelTutorial);
}

void UIExtraBirdPanel::UpdateButtonState() {
    m_buyButton->SetInteractable(!m_isLevelTutorial);
}

void UIExtraBirdPanel::OnClickPurchase() {
    if (m_isFree) {
        // Set directly and not through Equipt, so that a free bird is not counted as a paid
        // toggle. No analytics event is sent either.
        m_preLevelBirdManager->IsEquipped = true;
        m_freeEquipped->SetActive(true);
        m_free->SetActive(false);
        return;
    }
    // Having exactly the price is enough. A player who is short goes to the shop with the flags
    // unchanged, so closing the popup buys nothing.
    if (m_inventory->GetCoins() < m_price) {
        AudioWrapper::Instance().PostEvent("ui_resource_coin_count");
        m_shop->VisitShop("pre_movesplus1", {});
    } else {
        ShowEquipped(true);
        m_preLevelBirdManager->Equipt();
    }
    AnalyticsManager::SendAnalyticEvent("item_use",
                                        {{"action", "plus1_bird"}, {"moves_used", "0"}, {"objective_cleared", "0"}});
}

void UIExtraBirdPanel::OnClickUnequip() {
    if (m_isFree) return;
    ShowEquipped(false);
    // HandlePurchase refunds only when both flags are set this way and a bird is held. A bird
    // equipped in this same visit was not bought yet, so putting it back just drops the purchase.
    m_preLevelBirdManager->IsEquipped = false;
    m_preLevelBirdManager->IsCancelled = true;
}

void UIExtraBirdPanel::HandleActionOnPopupClose() {
    if (m_isFree) {
        m_preLevelBirdManager->IsEquipped = false;
    } else {
        m_preLevelBirdManager->HandlePurchase();
    }
}

// The price flies from the coin bar to the panel, or back.
void UIExtraBirdPanel::ShowEquipped(bool equipped) {
    m_equipped->SetActive(equipped);
    m_purchasable->SetActive(!equipped);
    // A count below 1 has to stop here, because the price is divided by it further down.
    if (!m_coinsBar || m_amountParticles < 1) return;

    const Vector3 purse =
        m_floaterStartPosition ? m_floaterStartPosition->Position() : m_coinsBar->GetTransform()->Position();
    const Vector3 panel = m_floaterTargetPosition->Position();
    // Each landing takes its value off the coins shown: the price leaves the purse, and a put-back bird returns it.
    const int coinsPerFlier = m_price / m_amountParticles;
    // A price of 900 with 9 coins gives 100 each: equipping sends 100 per coin towards the panel,
    // and putting the bird back sends -100 per coin to the purse.
    if (equipped) {
        FlyingSequence(purse, panel, coinsPerFlier);
    } else {
        FlyingSequence(panel, purse, -coinsPerFlier);
    }
}

void UIExtraBirdPanel::FlyingSequence(Vector3 start, Vector3 target, int coinsPerFlier) {
    Transform* parent = m_floaterContainer ? m_floaterContainer.Get() : GetTransform();
    FloatingCoin::FlyingSequence(start, target, m_floaterTemplate->GetSceneObject(), coinsPerFlier, m_coinsBar, parent,
                                 m_amountParticles, m_sceneObjectFactory);
}
