#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "engine/ui/text/Label.h"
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

// An Arabic page is read from the right, so its lines start there, as an English one's start on the left.
TEST_F(SettingsPagesTest, APageStartsItsLinesWhereTheyAreReadFrom) {
    Run("to-map");
    for (const auto& [language, side] : {std::pair{"ar", Align::Right.x}, {"en", Align::Left.x}}) {
        Run(std::string("language ") + language +
            "\ndevice-answers browser failed\ntap SettingsButton\nseconds 1\ntap SettingsTab\ntap Terms\nwait PagePopup"
            "\nseconds 1");
        EXPECT_EQ(Scenes::Find("PagePopup/Panel/Page/Content/Text")->GetComponent<Label>()->Alignment().x, side)
            << language;
        Run("close-popups\nseconds 1");
    }
}

} // namespace
