#include <algorithm>

#include "economy/profile/PlayerProfile.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/scene/AssetLibrary.h"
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

// A name needs two letters, whatever the script: one Cyrillic letter, two bytes long, is not enough. The letters are
// counted as the field counts them, in UTF-16 units, so a bird from beyond the first plane of Unicode counts as two.
TEST_F(EditProfileTest, ANameNeedsTwoLettersInAnyScript) {
    Run("to-map\ntap ProfileBar\nwait EditProfilePopup\nseconds 1");
    const Ref<TextInput> input = Finger::FindShown("EditProfilePopup/Panel/Name").front()->GetComponent<TextInput>();
    const Ref<Button> save = Finger::FindShown("EditProfilePopup/Panel/Save").front()->GetComponent<Button>();
    for (const auto& [name, enough] : {std::pair{"Я", false}, {"Ян", true}, {"W", false}, {"Wu", true}, {"🐦", true}}) {
        input->SetText(name);
        Run("frames 2");
        EXPECT_EQ(save->IsInteractable(), enough) << name;
    }
}

// "Surprise me" gives two words of the player's own language, in the order that it puts them.
TEST_F(EditProfileTest, ASurpriseNameIsInThePlayersLanguage) {
    const Json names = Json::Parse(AssetLibrary::Load<TextAsset>("PlayerNames")->Text());
    for (const std::string language : {"en", "de", "ru", "ar"}) {
        Run("language " + language + "\nto-map\ntap ProfileBar\nwait EditProfilePopup\nseconds 1");
        Run("tap EditProfilePopup/Panel/Buttons/Random\nframes 2");
        const std::string name =
            Finger::FindShown("EditProfilePopup/Panel/Name").front()->GetComponent<TextInput>()->Text();
        const std::vector<std::string> words = Strings::Split(name, " ");
        ASSERT_EQ(words.size(), 2u) << name;
        const auto listed = [&](const char* list, const std::string& word) {
            return std::ranges::any_of(names[language][list].Items(),
                                       [&](const Json& each) { return each.AsString() == word; });
        };
        EXPECT_TRUE(listed("prefix", words[0]) && listed("suffix", words[1])) << language << ": " << name;
        EXPECT_LE(Utf8::Length(name), 20u) << name;
        Run("close-popups");
    }
}

} // namespace
