#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "meta/events/shop/ShopEventGiftPopups.h"
#include "meta/events/shop/ShopEventPopups.h"

class ClientOperationManager;
class FrameBadge;

// A seasonal kiosk opens: it shows, besides the time left, the avatar that buying it out gives.
class SeasonalShopStartPopup : public ShopEventStartPopup {
    DESCRIBED(SeasonalShopStartPopup, ShopEventStartPopup)

public:
    void Init(const ContentTable& content) override;
    void SetCompletionReward();

private:
    Ref<FrameBadge> m_badge;
    Inject<ShopEventManager> m_shopEvent;
};

// A seasonal kiosk: the default one with the avatar that buying it out gives, its own leave texts and its own gift.
class SeasonalShopInfoPopup : public ShopEventInfoPopup {
    DESCRIBED(SeasonalShopInfoPopup, ShopEventInfoPopup)

public:
    void Init(const ContentTable& content) override;
    void SetCompletionReward();

protected:
    void OnCloseButtonPressed(const Event& event) override;
    void GiveLoyaltyGift() override;

private:
    Ref<FrameBadge> m_badge;
};

// The seasonal kiosk has closed, but the purse still buys something.
class SeasonalShopEndPopup : public ShopEventEndPopup {
    DESCRIBED(SeasonalShopEndPopup, ShopEventEndPopup)
};

// The seasonal kiosk's gift, still wrapped; it opens into the seasonal container.
class SeasonalShopEventGiftPopup : public ShopEventGiftPopup {
    DESCRIBED(SeasonalShopEventGiftPopup, ShopEventGiftPopup)

protected:
    void OnOpenGift() override;
};

// What the seasonal gift holds: an avatar shows as a badge rather than flying, and is offered to wear once claimed.
class SeasonalShopEventGiftContainerPopup : public ShopEventGiftContainerPopup {
    DESCRIBED(SeasonalShopEventGiftContainerPopup, ShopEventGiftContainerPopup)

public:
    void Setup(const PaddockMeta::Reward& reward, Observable<> closePopups) override;
    // Outlives the container, which closes before the items land.
    static Routine OnComplete(int avatarId, ClientOperationManager* operations);

protected:
    void OnOtherPopupsClosed(std::vector<Ref<RewardObjectFloaterTargeting>> floaters,
                             PaddockMeta::Reward reward) override;

private:
    Ref<SceneObject> m_frameBadge;
    int m_avatarId = 0;
};
