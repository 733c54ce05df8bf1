#pragma once

#include "backend/responses/SeasonalOfferEvent.h"
#include "ui/popups/Popup.h"

class ILocalizer;
class Label;
class LayoutGroup;
class OfferManager;
class OfferPopupSeasonalItem;
class SceneObjectFactory;
class ShopManager;

// A seasonal offer's tiers, side by side. It follows the offer as they are bought, and closes once that is over.
class OfferPopupSeasonal : public UI::Popup {
    DESCRIBED(OfferPopupSeasonal, UI::Popup)

public:
    void Setup(const Offer& offer);

private:
    // The offer's own title in the player's language, else the game's text; there may be no header.
    void SetHeaderTitle(const Offer& offer);
    void CreateOfferItems(const std::shared_ptr<SeasonalOfferConfig>& offer);

    Ref<Label> m_header;
    Ref<LayoutGroup> m_itemLayoutGroup;
    Ref<OfferPopupSeasonalItem> m_itemTemplate;
    Ref<OfferPopupSeasonalItem> m_freeItemTemplate;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<ShopManager> m_shopManager;
    Inject<ILocalizer> m_localizer;
    Inject<OfferManager> m_offerManager;
};
