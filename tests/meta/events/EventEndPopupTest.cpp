#include "meta/events/EventEndPopup.h"

#include <memory>
#include <string>

#include "economy/inventory/Inventory.h"
#include "engine/animation/rig/RigPlayer.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/reflect/Serialize.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Label.h"
#include "meta/events/collection/BonfireEventManager.h"
#include "meta/events/collection/BonfireEventPopups.h"
#include "support/GameTest.h"
#include "ui/popups/PopupHost.h"

namespace {

// The bonfire's end popup, over its ended fire.
class EventEndPopupTest : public GameTest {
protected:
    void SetUp() override {
        Run("to-map\nserver level 10\nrestart\nto BonfireEventStartPopup\ntap BonfireEventStartPopup/Panel/Ok");
        Run("wait-gone BonfireEventStartPopup\nserver advance 259200\nrestart\nto BonfireEventEndPopup");
        // The one that came by itself makes way for the one that each case sets up.
        PopupHost::GetOpenedPopup<BonfireEventEndPopup>()->CloseImmediate();
        Run("frames 2");
    }

    static Ref<BonfireEventManager> Bonfire() { return Service<BonfireEventManager>(); }

    // A chest of coins for the ended fire, or an empty bundle. A place's bundle takes its event's id. The server holds
    // it, so that the player states that the other events bring keep it.
    void Grant(int coins) {
        std::vector<InventoryItemStacked> items;
        if (coins > 0) items.emplace_back(ItemType::Currency, coins, "HardCoin");
        Grant(items);
    }

    void Grant(const std::vector<InventoryItemStacked>& items) {
        const auto ended = Bonfire()->GetEndedEvent();
        ASSERT_TRUE(ended);
        const InventoryItemBundle bundle{ended->EventId, BundleSourceType::BonfireEvent,
                                         Meta::EventManagerBase::CreateEventSourceData(*ended), "", items};
        m_driver.ServerControl({"put-bundle", ToJsonText(bundle)});
        ASSERT_TRUE(Sync());
    }

    Ref<BonfireEventEndPopup> Show() {
        const Ref<BonfireEventEndPopup> popup = PopupHost::Show<BonfireEventEndPopup>();
        popup->FlowCompleted().Subscribe(Owner::Run(), [this] { ++m_completions; });
        Run("seconds 1");
        return popup;
    }

    static bool Shown(const std::string& path) {
        return PopupHost::GetOpenedPopup<BonfireEventEndPopup>()
            ->GetTransform()
            ->Find(path)
            ->GetSceneObject()
            ->IsActive();
    }

    int m_completions = 0;
};

TEST_F(EventEndPopupTest, ARewardedPlaceShowsItsChest) {
    Grant(40);
    const Ref<BonfireEventEndPopup> popup = Show();
    EXPECT_TRUE(Shown("Panel/Reward"));
    EXPECT_FALSE(Shown("Panel/NoReward"));
    EXPECT_TRUE(Shown("Panel/Reward/Chest"));
    EXPECT_EQ(popup->GetTransform()->Find("Panel/Place")->GetSceneObject()->GetComponent<Label>()->Text(),
              "Your place: 15");
    // The chest wears the look of the place, the last look for every place past the looks.
    EXPECT_EQ(popup->GetTransform()
                  ->Find("Panel/Reward/Chest/Rig")
                  ->GetSceneObject()
                  ->GetComponent<RigRenderer>()
                  ->Player()
                  .SkinName(),
              "Bronze");

    // The back key claims, as the button does; the flow ends once the chest's popup has given the coins.
    popup->BackButtonPress();
    Run("wait BonfireEventRewardChestPopup\nseconds 1");
    EXPECT_EQ(m_completions, 0);
    Run("wait-tappable BonfireEventRewardChestPopup/Stage/ClaimRoot/ClaimButton\ntap ClaimButton");
    Run("wait-gone BonfireEventRewardChestPopup\nwait-gone BonfireEventEndPopup\nframes 2");
    EXPECT_EQ(m_completions, 1);
    EXPECT_FALSE(Bonfire()->GetExistingRewardBundle());
}

// Nothing on the map counts token doublers, so that one stays in the chest while the coins fly, and the chest is
// claimed all the same.
TEST_F(EventEndPopupTest, AChestItemWithNoCounterOnScreenStaysInTheChestAndIsClaimedAllTheSame) {
    Grant({{ItemType::Currency, 40, "HardCoin"}, {ItemType::Timed, 30, "TokenDoubler"}});
    Show()->BackButtonPress();
    Run("wait BonfireEventRewardChestPopup\nwait-tappable BonfireEventRewardChestPopup/Stage/ClaimRoot/ClaimButton");
    Run("tap ClaimButton\nwait-gone BonfireEventRewardChestPopup\nwait-gone BonfireEventEndPopup\nseconds 2");
    EXPECT_EQ(m_completions, 1);
    EXPECT_FALSE(Bonfire()->GetExistingRewardBundle());
}

TEST_F(EventEndPopupTest, AnEmptyBundleIsNoRewardAndTheOkTakesItQuietly) {
    Grant(0);
    const Ref<BonfireEventEndPopup> popup = Show();
    EXPECT_FALSE(Shown("Panel/Reward"));
    EXPECT_TRUE(Shown("Panel/NoReward"));
    popup->BackButtonPress();
    Run("wait-gone BonfireEventEndPopup\nframes 2");
    EXPECT_EQ(m_completions, 1);
    EXPECT_FALSE(Bonfire()->GetExistingRewardBundle());
}

} // namespace
