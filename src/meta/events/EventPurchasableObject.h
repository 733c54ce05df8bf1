#pragma once

#include <string>

#include "core/util/runtime/SceneBehaviour.h"
#include "engine/async/Task.h"

class Button;
class Image;
class Label;
class Sprite;
class Transform;

// A reward tile of a single-player event's screen, bought with the event's tokens: what it gives and its price, and
// whether the purse buys it now, whether it is free, or whether it has been bought. It carries its own button.
class EventPurchasableObject : public SceneBehaviour {
    DESCRIBED(EventPurchasableObject, SceneBehaviour)

public:
    // Puts the tile in its price state; a price below 1 makes it free.
    void Setup(const Ref<Sprite>& icon, const std::string& amountText, int price, bool affordable);
    void SetFree();
    void UpdateAffordableStatus(bool affordable);
    // Once bought it stays so until the next `Setup`; `celebrate` bounces it, with a sound and its sparks.
    void SetBought(bool celebrate);
    Ref<Button> PurchaseButton() const;

private:
    Routine BoughtBounce();

    Ref<Image> m_icon;
    Ref<Label> m_countText;
    Ref<Label> m_priceText;
    Ref<Transform> m_priceContainer;
    Ref<Transform> m_purchaseAvailable;
    Ref<Transform> m_purchaseUnavailable;
    Ref<Transform> m_cost;
    Ref<Transform> m_free;
    Ref<Transform> m_boughtIcon;
    Ref<Transform> m_boughtParticles;
};
