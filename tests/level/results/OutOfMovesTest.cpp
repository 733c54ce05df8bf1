#include <gmock/gmock.h>

#include "engine/ui/graphics/Image.h"
#include "level/results/UIGoalIcon.h"
#include "meta/events/shop/ShopEventManager.h"
#include "support/LevelTest.h"

namespace {

class OutOfMovesTest : public LevelTest {};

// The winter kiosk keeps the default leaves, so its skin has no picture of them: giving up still shows its leaves.
TEST_F(OutOfMovesTest, EachStakeOfGivingUpHasItsPictureInASkinThatKeepsTheDefaultTokens) {
    Run("server live-event-skin kiosk winter\nmap-at 8\nto-map\nplay\nwait-gone LevelStartPopup\nclose-popups");
    Run("repeat 9 shoot 175 0.7\nwait OutOfMovesPopup");
    ASSERT_GT(Service<ShopEventManager>()->PendingScore(), 0);
    Run("tap OutOfMovesPopup/Panel/Close\nseconds 1");
    Run("expect-shown Confirmation/Stakes");
    Picture("stakes");

    const auto icons = All<UIGoalIcon>();
    ASSERT_GE(icons.size(), 2U);
    for (const Ref<UIGoalIcon>& icon : icons) {
        EXPECT_TRUE(icon->Icon()->GetSprite()) << icon->GetSceneObject()->Path();
    }
}

} // namespace
