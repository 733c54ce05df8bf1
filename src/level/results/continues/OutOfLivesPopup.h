#pragma once

#include "core/events/assets/GameEventListener.h"
#include "level/results/continues/OutOfItemBasePopup.h"

class Inventory;
class Label;
class LifeManager;
class LocalizedRichText;

// Offers a full refill of lives for coins, or a few for a video.
class OutOfLivesPopup : public OutOfItemBasePopup {
    DESCRIBED(OutOfLivesPopup, OutOfItemBasePopup)

public:
    // The popup's own coin counter shows and counts wherever it is opened; it lies over the map's own, so that the
    // lives' bar and its time to the next life stay in view.
    void Setup(int price, bool hideCoinCounter);
    void UpdateCoinValue();
    // Declines, unless it is already closing.
    void BackButtonPress() override;

private:
    void OnEnable() override;
    void OnDisable() override { m_coinsChangedEventListener.StopListening(); }

    std::vector<Ref<LocalizedRichText>> m_priceLabels;
    Ref<Label> m_coins;
    std::vector<Ref<Label>> m_livesAmountText;
    Ref<SceneObject> m_adsButton;
    GameEventListener m_coinsChangedEventListener;
    Inject<Inventory> m_inventory;
    Inject<LifeManager> m_lifeManager;
};
