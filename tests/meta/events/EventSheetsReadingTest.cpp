#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "meta/events/teamvsteam/TeamVsTeamProgressScreen.h"
#include "support/GameTest.h"

namespace {

// An event's sheet with an info button at the top, and the way to it from the map.
struct Sheet {
    std::string popup;
    std::string reach;
    std::string open;
    std::string info;
    std::string tip;
    // What stands on the side where the sheet's lines begin, and what on the side where they end.
    std::vector<std::string> lead;
    std::vector<std::string> trail;
};

// In the order of the levels that they open at.
const Sheet s_sheets[] = {
    {"BonfireEventInfoPopup",
     "map-at 5\nserver level 7\nrestart\nto BonfireEventStartPopup\ntap BonfireEventStartPopup/Panel/Ok\n"
     "wait-gone BonfireEventStartPopup",
     "tap BonfireEventButton",
     "Panel/Header/Info",
     "Panel/TipSide/Tip",
     {"Panel/Header/Fire"},
     {"Panel/Header/Info"}},
    {"ShopEventInfoPopup",
     "map-at 7\nserver live-event-skin kiosk default\nserver level 8\nrestart\nto ShopEventStartPopup\n"
     "tap ShopEventStartPopup/Panel/Ok\nwait-gone ShopEventStartPopup\nto-map",
     "tap ShopEventButton",
     "Panel/Header/Info",
     "Panel/TipSide/Tip",
     {"Panel/Header/Purse", "Panel/Keeper"},
     {"Panel/Header/Info"}},
    {"SLTEventPopup",
     "server tvt off\nmap-at 22",
     "tap SLTEventButton",
     "Panel/Trip/Info",
     "Panel/TipSide/Tooltip",
     {"Panel/Trip/Badge", "Panel/Bottom/Lives"},
     {"Panel/Trip/Info", "Panel/Bottom/Play", "Panel/BigChest/Row/Count"}},
    {"EndGameEventInfoPopup",
     "map-at 45\nserver level 46\nrestart\nto EndGameEventStartPopup\ntap EndGameEventStartPopup/Panel/Ok\n"
     "to-map\nwait ChallengePlayButton",
     "tap EndGameEventStatus/Open",
     "Panel/Header/Info",
     "Panel/TipSide/Tip",
     {"Panel/Header/Trophy"},
     {"Panel/Header/Info", "Panel/Event/Group/Chest"}},
};

class EventSheetsReadingTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    static Ref<SceneObject> Find(const std::string& path) {
        const Ref<SceneObject> found = Scenes::Find(path);
        EXPECT_TRUE(found) << path;
        return found;
    }
    static Rect At(const std::string& path) {
        const Ref<SceneObject> found = Find(path);
        return found ? RectTransform::Of(found.Get())->ScreenRect() : Rect{};
    }
};

// Where lines read from the right, each sheet's rows turn round, and the info button's tip still opens from the
// button towards the middle of the sheet. The challenge's meter runs to its chest, and the
// kiosk's keeper stands at the corner where the lines begin and looks into the sheet.
TEST_P(EventSheetsReadingTest, TheRowsAndTheTipFollowTheReading) {
    const bool fromRight = GetParam() == "ar";
    const float side = fromRight ? -1.0f : 1.0f;
    if (fromRight) Run("language ar");
    for (const Sheet& sheet : s_sheets) {
        SCOPED_TRACE(sheet.popup);
        Run(sheet.reach);
        Run(sheet.open + "\nwait " + sheet.popup + "\nseconds 1\ntap " + sheet.popup + "/" + sheet.info +
            "\nseconds 0.5");
        Picture(sheet.popup + "-" + GetParam());
        const auto in = [&sheet](const std::string& path) { return sheet.popup + "/" + path; };
        const float middle = At(in("Panel")).Center().x;
        for (const std::string& path : sheet.lead)
            EXPECT_LT(side * At(in(path)).Center().x, side * middle) << path;
        for (const std::string& path : sheet.trail)
            EXPECT_GT(side * At(in(path)).Center().x, side * middle) << path;
        const Rect info = At(in(sheet.info));
        const Rect bubble = At(in(sheet.tip + "/Bubble"));
        const float tail = At(in(sheet.tip + "/Bubble/Tail")).Center().x;
        // Beside the button or below it, the tip leaves the button to be seen, and its tail reaches the button.
        EXPECT_FALSE(bubble.Contains(info.Center()));
        EXPECT_LT(side * bubble.Center().x, side * info.Center().x);
        EXPECT_GT(side * tail, side * bubble.Center().x);
        EXPECT_LT(side * tail, std::max(side * info.XMin(), side * info.XMax()));
        if (const Ref<SceneObject> keeper = Scenes::Find(in("Panel/Keeper")))
            EXPECT_GT(side * keeper->GetTransform()->WorldScale().x, 0);
        Run("close-popups\nto-map");
    }
}

// The tug of teams' tabs and its doubler lead their rows, and so does the first answer's side on every page: its
// card, its end of the rope and its score, its players. The flag moves towards the side that is losing.
TEST_P(EventSheetsReadingTest, TheTugOfTeamsRowsFollowTheReading) {
    const float side = GetParam() == "ar" ? -1.0f : 1.0f;
    if (GetParam() == "ar") Run("language ar");
    Run("server config GameParameterData.sunflowerConfig.enabled false\nto-map\nserver level 16\nrestart\n"
        "to TeamVsTeamEventStartPopup\nseconds 1.5");
    const auto sides = [](const std::string& path) {
        return At("TeamVsTeamEventStartPopup/Panel/Sides/" + path).Center().x;
    };
    EXPECT_LT(side * sides("SideA"), side * sides("SideB"));
    Run("tap TeamVsTeamEventStartPopup/Panel/Sides/SideA/Choose\nwait TeamVsTeamEventInfoPopup\nseconds 1");
    Picture("TeamVsTeamEventInfoPopup-" + GetParam());
    const auto x = [](const std::string& path) { return At("TeamVsTeamEventInfoPopup/Panel/" + path).Center().x; };
    const float middle = x("Pages");
    EXPECT_LT(side * x("Top/Tabs"), side * middle);
    EXPECT_LT(side * x("Top/Tabs/Rope"), side * x("Top/Tabs/Players"));
    EXPECT_LT(side * x("Bottom/Doubler"), side * middle);
    EXPECT_GT(side * x("Top/DaysLeft"), side * middle);
    EXPECT_GT(side * x("Bottom/PlayGroup"), side * middle);
    for (const char* path : {"PanelA", "Meter/ScoreA", "Meter/Left", "MembersA"})
        EXPECT_LT(side * x(std::string("Pages/Progress/") + path), side * middle) << path;
    for (const char* path : {"PanelB", "Meter/ScoreB", "Meter/Right", "MembersB"})
        EXPECT_GT(side * x(std::string("Pages/Progress/") + path), side * middle) << path;

    // Side A's share shown at 5 of the cap leaves its bar short, and the flag stands on its half of the rope.
    Find("TeamVsTeamEventInfoPopup/Panel/Pages/Progress/Meter")->GetComponent<CompetitionMeter>()->SetTugOfWarScore(5);
    const Rect left = At("TeamVsTeamEventInfoPopup/Panel/Pages/Progress/Meter/Left");
    const Rect right = At("TeamVsTeamEventInfoPopup/Panel/Pages/Progress/Meter/Right");
    EXPECT_LT(left.width, right.width);
    EXPECT_LT(side * x("Pages/Progress/Meter/Knot"), side * x("Pages/Progress/Meter"));

    Run("tap TeamVsTeamEventInfoPopup/Panel/Top/Tabs/Players\nseconds 1");
    EXPECT_LT(side * x("Pages/Players/SideA"), side * x("Pages/Players/SideB"));
}

INSTANTIATE_TEST_SUITE_P(Languages, EventSheetsReadingTest, testing::Values("en", "ar"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
