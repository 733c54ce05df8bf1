#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"
#include "programs/slingcart-drive/Finger.h"
#include "social/teams/TeamManager.h"
#include "support/GameTest.h"

namespace {

using TeamDetailsTest = GameTest;

// Founded before the font of its letters has come, while the field's own cleaning still waits for it, a team keeps
// the letters of its name and loses only what no font has.
TEST_F(TeamDetailsTest, ATeamFoundedBeforeItsNamesFontHasComeIsCleanedAsTheFieldWouldBe) {
    Run("map-at 12\nserver inventory Currency HardCoin 400\nrestart\nto-map\ntap TeamButton\nwait TeamsUnlockedPopup");
    Run("seconds 1\ntap TeamsUnlockedPopup/Panel/Go\nseconds 1\ntap Lives\nseconds 1\ntap Prompt/Join");
    Run("wait-gone TeamsUnlockedPopup\nwait TeamPopup\ntap TeamPopup/Panel/Body/Available/Tabs/Create");
    const std::string form = "TeamPopup/Panel/Body/Available/CreatePage/";
    Run("wait " + form + "Form\ntap " + form + "Form/NameInput\ntype Wren عصفور 🐦");
    // Ended and sent within one frame.
    Finger::FindShown(form + "Form/NameInput").front()->GetComponent<TextInput>()->EndEditing();
    Finger::FindShown(form + "Create").front()->GetComponent<Button>()->Submit();
    Run("wait MessagePopup");
    ASSERT_TRUE(Service<TeamManager>()->OwnTeam());
    EXPECT_EQ(Service<TeamManager>()->OwnTeam()->name, "Wren عصفور");
}

// The first steps point at the lives tab; once it is tapped, the way to a team stands lifted over the dimming on its
// own.
TEST_F(TeamDetailsTest, TheTeamsFirstStepsPointAtTheLivesTabAlone) {
    Run("map-at 12\ntap TeamButton\nwait TeamsUnlockedPopup\nseconds 1\ntap TeamsUnlockedPopup/Panel/Go\nseconds 1");
    Run("expect-shown TeamsUnlockedPopup/Overlay/Finger\ntap Lives\nseconds 1");
    Run("expect-gone TeamsUnlockedPopup/Overlay/Finger\ntap Prompt/Join\nwait-gone TeamsUnlockedPopup");
}

} // namespace
