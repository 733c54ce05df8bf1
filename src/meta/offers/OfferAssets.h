#pragma once

#include "core/services/IAddressableCache.h"
#include "engine/scene/DataAsset.h"

class OfferDisplay;
class OfferEntryPointButton;
class OfferPopup;
class OfferPopupSeasonal;

// One look for offers: the templates of its views, any of which may be missing. An offer names it by its asset tag.
class OfferAssets : public DataAsset {
    DESCRIBED(OfferAssets, DataAsset)

public:
    // Gives the look, or nothing after reporting why it could not be loaded.
    static Observable<Ref<OfferAssets>> Load(IAddressableCache& cache, const std::string& assetTag, AutoRelease mode);

    const Ref<::OfferPopup>& OfferPopup() const { return m_offerPopup; }
    const Ref<OfferEntryPointButton>& OfferButton() const { return m_offerButton; }
    const Ref<::OfferDisplay>& OfferDisplay() const { return m_offerDisplay; }
    const Ref<::OfferDisplay>& FreeOfferDisplay() const { return m_freeOfferDisplay; }
    const Ref<::OfferPopupSeasonal>& OfferPopupSeasonal() const { return m_offerPopupSeasonal; }

private:
    Ref<::OfferPopup> m_offerPopup;
    Ref<OfferEntryPointButton> m_offerButton;
    Ref<::OfferDisplay> m_offerDisplay;
    Ref<::OfferDisplay> m_freeOfferDisplay;
    Ref<::OfferPopupSeasonal> m_offerPopupSeasonal;
};
