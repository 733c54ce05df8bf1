#pragma once

#include "ui/popups/Popup.h"

class RectTransform;
class SkerryServices;

// A frame around the cross-promotion news feed, which shows for as long as the popup does.
class NewsFeedCrossPromoPopup : public UI::Popup {
    DESCRIBED(NewsFeedCrossPromoPopup, UI::Popup)

public:
    void BackButtonPress() override { CloseImmediate(); }
    bool SupportsLocalizationScreenshots() const override { return false; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<RectTransform> Container;
    Inject<SkerryServices> m_skerryServices;
};
