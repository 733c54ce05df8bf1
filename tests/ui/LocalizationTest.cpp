#include "InterfaceTest.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Font.h"
#include "ui/localization/GameLocalizer.h"
#include "ui/localization/labels/LocalizedRichText.h"

namespace {

class LocalizationTest : public InterfaceTest {
protected:
    void Choose(const std::string& locale) { Run("call UI::Localizer.SetLocale " + locale + "\nseconds 1"); }
    static std::string Claim() { return UI::Localizer::Localize("GENERIC/claim"); }
    static bool HasArabicLetters() { return AssetLibrary::Load<Font>("BodyFont")->HasCharacter(U'م'); }
};

TEST_F(LocalizationTest, OpenLabelsAndImagesFollowTheLanguage) {
    Run("server edit-file ru-RU.json Забрать X\nserver edit-file ru-RU.json \"claim\":\"X\", "
        "\"other\":\"X\",\nrestart\nto-map");
    Show(
        R"("/Level": {"rect": [600, 80], "LocalizedRichText": {"key": "LEVELCOMPLETE/level", "align": "left", "style": "title"}},
        "/Claim": {"at": [0, -100], "LocalizedRichText": "GENERIC/claim"},
        "/Flag": {"Image": "icon-home", "LocalizedImage": {"localizedImages": [{"localization": "ru-RU", "sprite": "icon-heart"}]}})");
    const auto level = At<LocalizedRichText>("Level");
    level->SetArgument("LevelNumber", 12);

    Choose("ru-RU");
    EXPECT_EQ(level->Text(), "Уровень 12");
    EXPECT_EQ(At<LocalizedRichText>("Claim")->Text(), "Claim");
    EXPECT_EQ(At<Image>("Flag")->GetSprite()->Name(), "icon-heart");
    EXPECT_FALSE(HasArabicLetters());

    const Align authored = level->Alignment();
    Choose("ar-AE");
    Picture("arabic");
    EXPECT_EQ(level->Text(), "المرحلة 12");
    EXPECT_TRUE(level->IsRightToLeft());
    EXPECT_GT(level->Alignment().x, authored.x);
    EXPECT_EQ(At<Image>("Flag")->GetSprite()->Name(), "icon-home");
    EXPECT_TRUE(HasArabicLetters());

    Run("network off\nrestart\nto-map");
    EXPECT_TRUE(HasArabicLetters());
}

TEST_F(LocalizationTest, TheServedTableIsKeptForOfflineUnlessItIsCorrupt) {
    Choose("de-DE");
    Run("server edit-file de-DE.json Abholen Einsacken\nrestart\nto-map");
    EXPECT_EQ(Claim(), "Einsacken");
    Run("network off\nrestart\nto-map");
    EXPECT_EQ(Claim(), "Einsacken");

    Run("allow-error de-DE\nnetwork on\nserver put-file de-DE.json {broken\nrestart\nto-map");
    EXPECT_EQ(Claim(), "Abholen");
}

TEST_F(LocalizationTest, ATableWithLettersThatTheFontsLackLoadsTheDefaultFont) {
    Run("server edit-file de-DE.json Abholen استلام\nrestart\nto-map");
    Choose("ar-AE");
    Choose("en-EN");
    EXPECT_FALSE(HasArabicLetters());
    Choose("de-DE");
    EXPECT_TRUE(HasArabicLetters());
    Run("network off\nrestart\nto-map");
    EXPECT_TRUE(HasArabicLetters());
}

} // namespace
