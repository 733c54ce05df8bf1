#pragma once

#include "economy/rewards/IChestPopup.h"
#include "economy/rewards/Reward.h"
#include "engine/async/Observable.h"
#include "engine/async/Task.h"
#include "engine/base/Signal.h"
#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

#include <any>

class CoinRewardComponent;
class LocalizedRichText;
class SceneObject;
class SceneObjectFactory;
class ShopSpriteMapping;
class Transform;

// Presents any reward as a row of icons. Claiming sends each to its counter, and they fly on after the popup has gone.
class SimpleRewardPopup : public UI::Popup, public IChestPopup {
    DESCRIBED(SimpleRewardPopup, UI::Popup)

public:
    std::vector<Delegate<>>& OnCloseAction() override { return onClose; }
    // The extra data may be a std::string: the id of a text to add.
    void Setup(const PaddockMeta::Reward& reward, Vector2 origin, const std::any& extraData) override;
    void Close() override;

    // When the last claimed item has landed.
    Signal<> EndSequence;

protected:
    // Items with the same id become one.
    virtual void SetupRewards(const PaddockMeta::Reward& reward);
    void OnAppeared() override;

    std::vector<RewardForm> m_items;
    Inject<ShopSpriteMapping> m_spriteMapping;

private:
    Routine ShowItems();
    // The first of its animation sequences.
    Routine CloseAfterClaimSequence();
    Observable<> SendOff(const RewardForm& item, SceneObject& icon) const;

    Ref<SceneObject> m_postOpen;
    Ref<SceneObject> m_extraText;
    Ref<LocalizedRichText> m_extraTextField;
    Ref<Transform> m_itemsRoot;
    Ref<SceneObject> m_itemTemplate;
    // Flies in from the origin before the items show.
    Ref<SceneObject> m_rewardObjectFloaterTemplate;
    Ref<CoinRewardComponent> m_coinRewardComponent;
    Inject<SceneObjectFactory> m_sceneObjectFactory;

    std::vector<Ref<SceneObject>> m_instantiatedTemplates;
    Vector2 m_startPosition{0};
    RoutineHandle m_showing;
    bool m_isClaimed = false;
};
