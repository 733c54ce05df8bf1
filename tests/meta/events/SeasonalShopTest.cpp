/*
 * Plays the winter kiosk through a running game: text commands tap and wait as a player would,
 * while direct calls reach the popups and the event's data. The current event of ShopEventManager
 * is shared state, so a test that edits it in place changes what the popups are given to show.
 * Gifts go through the Inventory, where a bundle that is still present means a gift not yet
 * claimed. Waits stand between an action and its check, because flights, claims and animations
 * take game time.
 */
#include "meta/events/shop/SeasonalShopPopups.h"

#include <memory>
#include <string>

#include "backend/profile/BadgeSpriteMapping.h"
#include "backend/profile/FrameBadge.h"
#include "backend/responses/PlayerStateResponse.h"
#include "economy/floaters/RewardObjectTarget.h"
#include "economy/floaters/RewardObjectTargets.h"
#include "economy/inventory/Inventory.h"
#include "engine/animation/rig/RigPlayer.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/async/Streams.h"
#include "engine/base/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "meta/events/shop/KioskCharacter.h"
#include "meta/events/shop/ShopEventGiftPopups.h"
#include "meta/events/shop/ShopEventManager.h"
#include "support/GameTest.h"
#include "ui/localization/MetaUtils.h"
#include "ui/popups/PopupHost.h"

namespace {

// The winter kiosk, joined.
class SeasonalShopTest : public GameTest {
protected:
    // The server's settings come before the restart, so the game starts up with the kiosk already
    // in place. The start popup is dismissed and waited out, so that a test begins with no popup
    // of this event in its way.
    void SetUp() override {
        Run("to-map\nserver live-event-skin kiosk winter\nserver level 8\nrestart\nto SeasonalShopStartPopup");
        Run("tap SeasonalShopStartPopup/Panel/Ok\nwait-gone SeasonalShopStartPopup");
    }

    // Replaces the rewards on the manager's own event object, so popups opened afterwards see the
    // new list. The assertion can only leave this helper: with no current event the calling test
    // is marked as failed but still runs on.
    static void SetCompletionRewards(const std::vector<std::pair<std::string, int>>& rewards) {
        const auto kiosk = Service<ShopEventManager>()->GetCurrentEvent();
        ASSERT_TRUE(kiosk);
        kiosk->CompletionRewards.clear();
        for (const auto& [item, amount] : rewards) {
            SinglePlayerEventResponse::CompletionReward reward;
            reward.ItemType = item;
            reward.Amount = amount;
            kiosk->CompletionRewards.push_back(reward);
        }
    }

    // The avatar that the badge at the path shows, or -1 when the badge is hidden.
    static int BadgeAt(const Ref<UI::Popup>& popup, const std::string& path) {
        const Ref<Transform> badge = popup->GetTransform()->Find(path);
        // Three outcomes are kept apart: -1 for a badge that is missing or inactive, 0 for one
        // that is active but has no avatar set, and otherwise the avatar's id. An empty frame left
        // visible therefore fails a case that expects -1.
        if (!badge || !badge->GetSceneObject()->IsActive()) return -1;
        const Badge* shown = badge->GetComponent<FrameBadge>()->CurrentBadge();
        return shown ? shown->id : 0;
    }
};

TEST_F(SeasonalShopTest, TheStartAndTheKioskShowTheFirstAvatarThatBuyingEverythingGives) {
    struct Case {
        std::vector<std::pair<std::string, int>> rewards;
        int badge;
    };
    // In the first case the coins at the front are passed over and avatar 8 wins over avatar 3
    // because it comes earlier in the list. The other two hold no avatar, one with other rewards
    // and one with none, and both must hide the badge.
    for (const Case& c : {Case{{{"HardCoin", 50}, {"Avatar", 8}, {"Avatar", 3}}, 8},
                          Case{{{"HardCoin", 50}, {"ChillingWind", 2}}, -1}, Case{{}, -1}}) {
        SetCompletionRewards(c.rewards);
        const Ref<SeasonalShopStartPopup> start = PopupHost::Show<SeasonalShopStartPopup>();
        const Ref<SeasonalShopInfoPopup> kiosk = PopupHost::Show<SeasonalShopInfoPopup>();
        Run("frames 2");
        EXPECT_EQ(BadgeAt(start, "Panel/Kiosk/Badge"), c.badge);
        EXPECT_EQ(BadgeAt(kiosk, "Panel/Header/Badge"), c.badge);
        // Both popups are closed before the next case swaps the rewards, so no badge from this
        // pass can be read in the next one.
        PopupHost::CloseAll(/*closeImmediately=*/true);
        Run("frames 2");
    }
}

TEST_F(SeasonalShopTest, TheGiftsAvatarShowsAsABadgeAndOnlyTheRestFlies) {
    const Ref<SeasonalShopEventGiftContainerPopup> container = PopupHost::Show<SeasonalShopEventGiftContainerPopup>();
    container->Setup(
        PaddockMeta::Reward("ShopEventLoyaltyGift",
                            {RewardItem(ItemType::Avatar, 8, "8"), RewardItem(ItemType::Currency, 20, "HardCoin")}, ""),
        Streams::Just());
    Run("frames 2");
    const Ref<Transform> items = container->GetTransform()->Find("Stage/Items");
    // Each of the two reward items gets a child of its own, the avatar included; the loop below
    // then tells them apart by whether the child carries a FrameBadge.
    ASSERT_EQ(items->ChildCount(), 2);
    int badges = 0;
    for (int i = 0; i < items->ChildCount(); ++i) {
        if (const Ref<FrameBadge> badge = items->Child(i)->GetComponent<FrameBadge>()) {
            ++badges;
            ASSERT_TRUE(badge->CurrentBadge());
            EXPECT_EQ(badge->CurrentBadge()->id, 8);
        }
    }
    EXPECT_EQ(badges, 1);
}

// Nothing on the map counts token doublers: that one goes with the gift while the coins fly, and the gift is claimed
// by the button and by the back key alike. The server knows nothing of this gift, so only the claim is checked.
TEST_F(SeasonalShopTest, AGiftsItemWithNoCounterOnScreenStaysBehindAndTheRestFlies) {
    const Ref<Inventory> inventory = Service<Inventory>();
    // The bundle has to be added anew in each pass, since the claim of the pass before has taken
    // it out of the inventory.
    for (const bool byBackKey : {false, true}) {
        inventory->AddBundle(BundleSourceType::ShopEvent, "gift", "", "",
                             {{ItemType::Timed, 30, "TokenDoubler"}, {ItemType::Currency, 20, "HardCoin"}});
        const Ref<SeasonalShopEventGiftContainerPopup> container =
            PopupHost::Show<SeasonalShopEventGiftContainerPopup>();
        // The reward carries the same id, "gift", as the bundle added above. That id ties the
        // popup's claim to the bundle whose absence is checked at the end.
        container->Setup(PaddockMeta::Reward("ShopEventLoyaltyGift",
                                             {RewardItem(ItemType::Timed, 30, "TokenDoubler"),
                                              RewardItem(ItemType::Currency, 20, "HardCoin")},
                                             "gift"),
                         Streams::Just());
        // The back key also waits until the button can be tapped, so both ways of claiming start
        // from the same state of the popup.
        Run("wait-tappable SeasonalShopEventGiftContainerPopup/Stage/ClaimButton");
        if (byBackKey) {
            container->BackButtonPress();
        } else {
            Run("tap ClaimButton");
        }
        Run("wait-gone SeasonalShopEventGiftContainerPopup\nseconds 3");
        EXPECT_FALSE(inventory->GetBundle("gift")) << (byBackKey ? "by the back key" : "by the button");
    }
}

// A gift's coins go to the purse as a handful, in either skin, and the gift is claimed once they have landed.
TEST_F(SeasonalShopTest, AGiftsCoinsFlyAsAHandful) {
    const Ref<Inventory> inventory = Service<Inventory>();
    // Looks the target up afresh at each use instead of holding on to one across the popups that
    // open and close in between.
    const auto purse = [] { return Service<RewardObjectTargets>()->FindTarget(ItemType::Currency, "HardCoin"); };
    ASSERT_TRUE(purse());
    for (const bool seasonal : {false, true}) {
        inventory->AddBundle(BundleSourceType::ShopEvent, "coins", "", "", {{ItemType::Currency, 20, "HardCoin"}});
        // Both skins are held as the plain popup, so the same Setup call and the same checks serve
        // either one.
        const Ref<ShopEventGiftContainerPopup> container =
            seasonal ? Ref<ShopEventGiftContainerPopup>(PopupHost::Show<SeasonalShopEventGiftContainerPopup>())
                     : PopupHost::Show<ShopEventGiftContainerPopup>();
        container->Setup(
            PaddockMeta::Reward("ShopEventLoyaltyGift", {RewardItem(ItemType::Currency, 20, "HardCoin")}, "coins"),
            Streams::Just());
        const std::string name = seasonal ? "SeasonalShopEventGiftContainerPopup" : "ShopEventGiftContainerPopup";
        Run("wait-tappable " + name + "/Stage/ClaimButton\ntap " + name + "/Stage/ClaimButton\nseconds 0.5");
        // The half second after the tap has to end while the coins are still in the air. The 20
        // coins are shown by five fliers, so this counts fliers and not the amount, and the bundle
        // must still be there at this moment.
        EXPECT_EQ(purse()->FliersActive, 5) << name;
        EXPECT_TRUE(inventory->GetBundle("coins")) << name;
        Run("wait-gone " + name + "\nseconds 3");
        EXPECT_FALSE(inventory->GetBundle("coins")) << name;
    }
}

// The kiosk leaves out a row that has no priced reward, and one whose reward holds nothing.
TEST_F(SeasonalShopTest, RowsWithNothingToSellAreLeftOut) {
    const auto kiosk = Service<ShopEventManager>()->GetCurrentEvent();
    ASSERT_TRUE(kiosk);
    // Three priced rewards remain, at 0, 1 and 2, and the one at 1 is emptied. Reward3 then has no
    // priced reward and Reward1 has one without items, while Reward2 keeps its number and does not
    // move up into the gap.
    kiosk->PricedRewards.resize(3);
    kiosk->PricedRewards[1].Items.clear();
    PopupHost::Show<SeasonalShopInfoPopup>()->SetShop(kiosk);
    Run("seconds 1\nexpect-shown SeasonalShopInfoPopup/Panel/Rewards/Reward0");
    Run("expect-shown SeasonalShopInfoPopup/Panel/Rewards/Reward2");
    for (const std::string row : {"Reward1", "Reward3"}) {
        Run("expect-gone SeasonalShopInfoPopup/Panel/Rewards/" + row);
    }
    Picture("kiosk-rows-left-out");
}

// The kiosk's clock counts down to the end of the kiosk that is current, also when another takes its place while the
// kiosk is open.
TEST_F(SeasonalShopTest, TheKiosksClockFollowsTheKioskThatIsCurrent) {
    const Ref<ShopEventManager> manager = Service<ShopEventManager>();
    const auto kiosk = manager->GetCurrentEvent();
    ASSERT_TRUE(kiosk);
    PopupHost::Show<SeasonalShopInfoPopup>()->SetShop(kiosk);
    Run("seconds 1");

    // A full copy under another id, so the event that the open kiosk was given keeps its own end
    // and the two can be told apart.
    const auto next = std::make_shared<SinglePlayerEventResponse>(*kiosk);
    next->EventId = kiosk->EventId + "-next";
    // Two hours and five minutes are 7500 seconds, so the new end lies 7,500,000 milliseconds
    // ahead of the server's time.
    next->End = ServerNow() + std::int64_t{(2 * 3600) + (5 * 60)} * 1000;
    PlayerStateResponse state;
    state.SinglePlayerEvents = {next};
    manager->SetData(state);
    // Compares pointers: the manager must hold this very object, or the time worked out below
    // would belong to another event.
    ASSERT_EQ(manager->GetCurrentEvent(), next);
    Run("seconds 1.5");
    // The expected text is worked out after the wait, from the time that is left by then, and not
    // from the full two hours and five minutes.
    Run("expect-text SeasonalShopInfoPopup/Panel/Header/Timer/Time \"" +
        MetaUtils::ParseTime(manager->GetTimeDurationTillEnd(next)) + "\"");
}

// A reward bought while nothing on the screen counts it is the player's all the same, and the kiosk unlocks again.
TEST_F(SeasonalShopTest, ARewardBoughtWithNoCounterOnScreenUnlocksTheKiosk) {
    Run("server live-event-score kiosk 25\nrestart\nto ShopEventButton\nseconds 2\ntap ShopEventButton");
    Run("wait SeasonalShopInfoPopup\nwait-tappable SeasonalShopInfoPopup/Panel/Rewards/Reward1/Buy");
    // The counters are switched off only once the kiosk is open, so that any which came with it
    // are caught as well.
    for (const Ref<RewardObjectTarget>& target : Scenes::FindComponents<RewardObjectTarget>()) {
        target->GetSceneObject()->SetActive(false);
    }
    Run("frames 2\ntap SeasonalShopInfoPopup/Panel/Rewards/Reward1/Buy\nseconds 3");
    // The row being marked as bought is not enough: a kiosk that stayed locked would show here as
    // a Close button that never becomes tappable.
    Run("expect-shown SeasonalShopInfoPopup/Panel/Rewards/Reward1/Bought\nwait-tappable "
        "SeasonalShopInfoPopup/Panel/Close");
}

// A purchase tells the analytics what it cost, how many rewards are bought and the first item that it gave; the
// balance is the completion's to tell.
TEST_F(SeasonalShopTest, APurchaseReportsItsPriceItsCountAndItsItem) {
    Run("server live-event-score kiosk 25\nrestart\nto ShopEventButton\nseconds 2\ntap ShopEventButton");
    Run("wait SeasonalShopInfoPopup\nwait-tappable SeasonalShopInfoPopup/Panel/Rewards/Reward1/Buy");
    Run("tap SeasonalShopInfoPopup/Panel/Rewards/Reward1/Buy\nseconds 3");

    const auto kiosk = Service<ShopEventManager>()->GetCurrentEvent();
    ASSERT_TRUE(kiosk);
    ASSERT_EQ(kiosk->Progress.RewardsPurchased.size(), 1U);
    // An entry of RewardsPurchased is a position in PricedRewards, which is how the price and the
    // item of the purchase are found.
    const auto& bought = kiosk->PricedRewards.at(kiosk->Progress.RewardsPurchased.front());
    const std::string line = m_driver.ServerControl({"events", "event_progress"});
    // The answer may have other text before the JSON, so parsing starts at the first brace.
    const Json report = Json::Parse(line.substr(line.find('{')));
    // The level index is 0 although Reward1 was bought, so it is not the row's number. Numbers are
    // reported as strings, and a missing field falls back to an empty string, which fails the
    // comparison.
    EXPECT_EQ(report["event_level_index"].StringOr(""), "0");
    EXPECT_EQ(report["points_collected"].StringOr(""), std::to_string(bought.Price));
    EXPECT_EQ(report["rewards_reached"].StringOr(""), "1");
    EXPECT_EQ(report["event_purchase"].StringOr(""), bought.Items.at(0).itemID);
    EXPECT_FALSE(report.Has("points_total"));
}

// The keeper pecks now and then while it idles, also after a cheer that cut a peck short.
TEST_F(SeasonalShopTest, TheKeeperGoesOnPeckingAfterACheerThatCutAPeckShort) {
    Run("to ShopEventButton\nseconds 2\ntap ShopEventButton\nwait SeasonalShopInfoPopup\nseconds 1");
    const Ref<Transform> keeper =
        PopupHost::GetOpenedPopup<SeasonalShopInfoPopup>()->GetTransform()->Find("Panel/Keeper");
    ASSERT_TRUE(keeper);
    const Ref<RigRenderer> rig = keeper->GetComponent<RigRenderer>();
    // Reads the animation that is current on track 0; a track with nothing on it counts as not
    // playing, whatever the name.
    const auto playing = [rig](const std::string& name) {
        const TrackEntryPtr current = rig->Player().Current(0);
        return current && current->Name() == name;
    };
    ASSERT_TRUE(m_driver.TryRunUntil([&] { return playing("Peck"); }, 10)) << "a first peck";
    keeper->GetComponent<KioskCharacter>()->SetCelebration();
    // The idle has to be seen in between, otherwise the peck that the cheer interrupts could pass
    // for the one after it.
    ASSERT_TRUE(m_driver.TryRunUntil([&] { return playing("Idle"); }, 10)) << "the cheer to end";
    EXPECT_TRUE(m_driver.TryRunUntil([&] { return playing("Peck"); }, 10)) << "a peck after the cheer";
}

} // namespace
