/*
 * Places the popup's container where the ads service says the news feed goes and shows the
 * cross-promotion there, until disabling the popup hides it.
 */
#include "services/ads/NewsFeedCrossPromoPopup.h"

#include "backend/session/SkerryAds.h"
#include "backend/session/SkerryServices.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(NewsFeedCrossPromoPopup) {
    FIELDS(Container);
    INJECTS(m_skerryServices);
}

void NewsFeedCrossPromoPopup::OnEnable() {
    const Ref<SkerryAds> ads = m_skerryServices->SkerryAds();
    if (!ads) return CloseImmediate();

    const Rect feed = SkerryAds::GetNewsFeedSize();
    Container->SetAnchorMin(feed.Min());
    Container->SetAnchorMax(feed.Max());
    ads->ShowAds(SkerryAds::PlacementCrossPromo);
}

void NewsFeedCrossPromoPopup::OnDisable() {
    // Also runs after OnEnable found no ads service and closed the popup.
    if (m_skerryServices && m_skerryServices->SkerryAds()) {
        m_skerryServices->SkerryAds()->HideAds(SkerryAds::PlacementCrossPromo);
    }
}
