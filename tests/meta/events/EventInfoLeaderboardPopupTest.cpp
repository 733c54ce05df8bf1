/*
 * Checks the merging of reward items for a tooltip on its own, and the bonfire's info popup in a
 * running game. The fixture first takes the player through the event's start popup, and only then
 * is the popup opened from the map's button. The board test opens it twice, first with the listed
 * group and then with mock players, and reads the rows from the popup while its taps go through
 * the scripted driver.
 */
#include "meta/events/EventInfoLeaderboardPopup.h"

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "meta/events/UITooltipRewards.h"
#include "meta/events/collection/BonfireEventManager.h"
#include "meta/events/collection/BonfireEventPopups.h"
#include "social/leaderboards/UILeaderboardEntry.h"
#include "support/GameTest.h"
#include "ui/popups/PopupHost.h"

namespace {

// Matching goes by id alone and keeps the first item's type: 100 and 50 HardCoin make 150 of
// Currency, though the second came as Timed. An item with a count of 0 keeps its entry, so four
// items become three.
TEST(UITooltipRewardsTest, ItemsOfOneIdBecomeOneInTheOrderTheyFirstCame) {
    const std::vector<InventoryItemStacked> merged =
        UITooltipRewards::MergeRewards({{ItemType::Currency, 100, "HardCoin"},
                                        {ItemType::PowerUp, 5, "ChillingWind"},
                                        {ItemType::Timed, 50, "HardCoin"},
                                        {ItemType::PowerUp, 0, "FlowerSprout"}});
    // Stops the test on a wrong size, as the lines below index up to 2.
    ASSERT_EQ(merged.size(), 3U);
    EXPECT_EQ(merged[0].itemID, "HardCoin");
    EXPECT_EQ(merged[0].count, 150);
    EXPECT_EQ(merged[0].GetItemType(), ItemType::Currency);
    EXPECT_EQ(merged[1].count, 5);
    EXPECT_EQ(merged[2].itemID, "FlowerSprout");
}

// The bonfire's board, the first kind to stand on the shared one.
class EventInfoLeaderboardPopupTest : public GameTest {
protected:
    void SetUp() override {
        Run("to-map\nserver level 10\nrestart\nto BonfireEventStartPopup\ntap BonfireEventStartPopup/Panel/Ok");
        Run("wait-gone BonfireEventStartPopup\nto-map");
    }

    Ref<BonfireEventInfoPopup> Open() {
        Run("tap BonfireEventButton\nwait BonfireEventInfoPopup\nseconds 1");
        return PopupHost::GetOpenedPopup<BonfireEventInfoPopup>();
    }
};

TEST_F(EventInfoLeaderboardPopupTest, TheGroupIsListedWithThePlayersRowAndTheChestsOfTheRewardedPlaces) {
    // Read before the popup opens, so that the check below holds whatever the count was.
    const int openings = Service<BonfireEventManager>()->GetEventUIScreenOpened();
    const Ref<BonfireEventInfoPopup> popup = Open();
    EXPECT_EQ(Service<BonfireEventManager>()->GetEventUIScreenOpened(), openings + 1);
    const auto& rows = popup->LeaderboardEntries();
    ASSERT_EQ(rows.size(), 15U);
    EXPECT_EQ(rows.back()->GetSceneObject()->Name(), "BonfireLeaderboardEntryPlayer");
    EXPECT_EQ(rows.back()->PositionText(), "15");
    // The first ten places win a chest.
    EXPECT_TRUE(rows[9]->GetSceneObject()->GetTransform()->Find("Chest")->GetSceneObject()->IsActive());
    // Rows count from 0: index 9 is place 10, and index 10 is place 11.
    EXPECT_FALSE(rows[10]->GetSceneObject()->GetTransform()->Find("Chest")->GetSceneObject()->IsActive());

    // A chest shows what it holds until a chest is pressed again. The board opens at the player's row, at the foot.
    Run("drag 640 300 640 700\ndrag 640 300 640 700\ndrag 640 300 640 700\nseconds 1");
    const std::string chest =
        "tap BonfireEventInfoPopup/Panel/Board/Content/BonfireLeaderboardEntry/Chest\nseconds 0.3";
    Run(chest);
    Run("expect-shown ChestTooltip\nexpect-text ChestTooltip/Bubble/Items/HardCoin/Amount \"60\"");
    Run("tap 400 650\nseconds 0.3\nexpect-shown ChestTooltip");
    Run(chest);
    Run("expect-gone ChestTooltip");
    // The second Open taps the map's button, so this popup has to be gone first.
    Run("tap BonfireEventInfoPopup/Panel/Close\nwait-gone BonfireEventInfoPopup");

    // Invented players fill the board for pictures, in order of score.
    Service<BonfireEventManager>()->SetMockData(true);
    const auto& padded = Open()->LeaderboardEntries();
    // That is 50 rows more than the 15 above.
    ASSERT_EQ(padded.size(), 65U);
    EXPECT_EQ(padded.front()->PositionText(), "1");
}

} // namespace
