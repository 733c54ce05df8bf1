#include "economy/profile/PlayerProfile.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"
#include "programs/slingcart-drive/Finger.h"
#include "support/GameTest.h"

namespace {

using EditProfileTest = GameTest;

// Saved before the font of its letters has come, while the field's own cleaning still waits for it, a name keeps its
// letters and loses only what no font has.
TEST_F(EditProfileTest, ANameSavedBeforeItsFontHasComeIsCleanedAsTheFieldWouldBe) {
    Run("new-player\nto Hud\nwait-turn\nautoplay\nto StarChestPopup\nto-map\ntap SpeechBubbleTooltip\nseconds 1");
    Run("tap ProfileBar\nwait EditProfilePopup\nseconds 1\ntap Name");
    Run("type Wren عصفور 🐦");
    // Ended and saved within one frame.
    Finger::FindShown("EditProfilePopup/Panel/Name").front()->GetComponent<TextInput>()->EndEditing();
    Finger::FindShown("EditProfilePopup/Panel/Save").front()->GetComponent<Button>()->Submit();
    Run("wait-gone EditProfilePopup");
    EXPECT_EQ(Service<PaddockMeta::PlayerProfile>()->GetPlayerName(), "Wren عصفور");
}

} // namespace
