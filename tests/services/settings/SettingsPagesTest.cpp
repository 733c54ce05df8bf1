#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "support/GameTest.h"

namespace {

// Without a browser the privacy page is read in the game: from its top for the terms, and from its end, which says how
// to erase the data, for the erase button.
class SettingsPagesTest : public GameTest {
protected:
    float ShownFrom(const std::string& button) {
        Run("tap " + button + "\nwait PagePopup\nseconds 1");
        const float position = Scenes::Find("PagePopup/Panel/Page")->GetComponent<ScrollView>()->VerticalPosition();
        Run("back\nwait-gone PagePopup");
        return position;
    }
};

TEST_F(SettingsPagesTest, TheEraseButtonOpensThePrivacyPageAtItsEnd) {
    Run("to-map\ndevice-answers browser failed\ntap SettingsButton\nseconds 1\ntap SettingsTab");
    EXPECT_FLOAT_EQ(ShownFrom("Terms"), 1);
    EXPECT_FLOAT_EQ(ShownFrom("EraseData"), 0);
}

} // namespace
