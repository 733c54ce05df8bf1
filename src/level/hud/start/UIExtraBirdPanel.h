/*
 * Declares the panel that offers an extra bird before a level. Setup comes first and fixes the
 * price and the state of the offer for this visit. The click handlers then work from those values,
 * and HandleActionOnPopupClose ends the visit.
 */
#pragma once

#include "config/parameters/GameParameterDataBase.h"

#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Button;
class CoinsBar;
class CoreLevelManager;
class Inventory;
class Label;
class LocalizedRichText;
class ILevelShop;
class PreLevelExtraBirdManager;
class RewardObjectFloater;
class SceneObject;
class SceneObjectFactory;
class Transform;
struct PreLevelExtraBirdConfig;

// The part of the pre-level popup where an extra bird is equipped. The coins only seem to go here: the purchase is made
// when the popup is left.
class UIExtraBirdPanel : public Behaviour {
    DESCRIBED(UIExtraBirdPanel, Behaviour)

public:
    void Setup(int level, const PreLevelExtraBirdConfig& config, const GameParameterDataBase::IngameProduct& product);
    // Once the popup has appeared.
    void UpdateButtonState();
    void OnClickPurchase();
    void OnClickUnequip();
    void HandleActionOnPopupClose();

private:
    void ShowEquipped(bool equipped);
    // A positive value lowers the coins shown as each one lands, and a negative value raises them.
    void FlyingSequence(Vector3 start, Vector3 target, int coinsPerFlier);

    Ref<Label> m_priceText;
    Ref<LocalizedRichText> m_unlockText;
    Ref<Button> m_buyButton;
    // Number of coins in one flight, among which the price is split. Below 1 there is no flight.
    int m_amountParticles = 1;
    Ref<SceneObject> m_purchasable;
    Ref<SceneObject> m_locked;
    Ref<SceneObject> m_equipped;
    Ref<SceneObject> m_free;
    Ref<SceneObject> m_disabled;
    Ref<SceneObject> m_freeEquipped;
    Ref<RewardObjectFloater> m_floaterTemplate;
    Ref<Transform> m_floaterTargetPosition;
    Ref<Transform> m_floaterStartPosition;
    Ref<Transform> m_floaterContainer;
    Ref<CoinsBar> m_coinsBar;
    Inject<Inventory> m_inventory;
    Inject<CoreLevelManager> m_coreLevelManager;
    Inject<PreLevelExtraBirdManager> m_preLevelBirdManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<ILevelShop> m_shop;

    int m_price = 0;
    // The answer as of Setup, kept so that the clicks and the close in one visit agree even if the
    // manager's answer changes meanwhile.
    bool m_isFree = false;
    // False on the unlock level even if that is a tutorial level. While true, the buy button does
    // not respond.
    bool m_isLevelTutorial = false;
};
