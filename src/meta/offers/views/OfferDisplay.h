#pragma once

#include "meta/offers/OfferGoods.h"
#include "services/payments/PurchaseInfoData.h"
#include "ui/popups/Popup.h"

class Label;
class OfferCard;
class OfferManager;
enum class LevelDifficultyTag;

// The panel of a level-fail offer, beside the out-of-moves popup. It goes as soon as the level's state changes.
class OfferDisplay : public UI::Popup {
    DESCRIBED(OfferDisplay, UI::Popup)

public:
    void Setup(const OfferPtr& offer, const OfferGoods& goods, LevelDifficultyTag difficulty, PurchaseContext context);
    // All that is seen of it.
    Ref<SceneObject> Container() const { return m_container; }

private:
    void SetupBackground(LevelDifficultyTag difficulty, bool isFree);
    void SetupTimer(const OfferPtr& offer);

    Ref<SceneObject> m_normalBackgrond;
    Ref<SceneObject> m_hardBackgrond;
    Ref<SceneObject> m_extremeBackgrond;
    Ref<SceneObject> m_freeBackground;
    Ref<SceneObject> m_highlightFrame;
    Ref<SceneObject> m_timerRoot;
    Ref<Label> m_timerText;
    Ref<Label> m_header;
    Ref<OfferCard> m_card;
    Ref<SceneObject> m_container;
    Inject<OfferManager> m_offerManager;
    Inject<ShopManager> m_shopManager;
};
