#pragma once

#include <memory>
#include <vector>

#include "backend/responses/RaceEventResponse.h"
#include "engine/async/Subscription.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Button;
class LocalizedRichText;
class ShopSpriteMapping;

// What one place's chest holds, over the chest on the race's screen.
class RaceEventRewardTooltip : public Behaviour {
    DESCRIBED(RaceEventRewardTooltip, Behaviour)

public:
    // Once for each tooltip: it uses up its entry template.
    void Setup(const std::shared_ptr<RaceEventResponse>& evt, const std::vector<RaceEventReward>& rewards);
    void Show();
    void Hide();
    // "x250" for most, but the avatar's and the timed items' own texts for them.
    static std::string CountText(const RaceEventReward& reward);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    Ref<Button> m_closeButton;
    Ref<LocalizedRichText> m_tierText;
    Ref<SceneObject> m_displayRoot;
    Ref<Transform> m_rewardsRoot;
    Ref<SceneObject> m_rewardTemplate;
    Inject<ShopSpriteMapping> m_shopSpriteMapping;
    SubscriptionBag m_disposables;
};
