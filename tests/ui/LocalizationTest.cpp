#include <gmock/gmock.h>
#include "InterfaceTest.h"

#include "content/localization/GameLocalizer.h"
#include "core/services/IAddressableCache.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Utf8.h"
#include "engine/reflect/Serialize.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/Markup.h"
#include "engine/ui/text/TextLayout.h"
#include "programs/slingcart-drive/Finger.h"
#include "services/safety/AgeCheckPopup.h"
#include "ui/localization/fonts/SupportFonts.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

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
        "/Flag": {"Image": "icon-home", "LocalizedImage": {"localizedImages": [{"localization": "ru-RU", "sprite": "icon-heart"}]}},
        "/Framed": {"LocalizedImage": {"target": "./Picture", "localizedImages": [["ru-RU", "icon-heart"]]}, "/Picture": {"Image": "icon-home"}},
        "/Bare": {"LocalizedImage": {"localizedImages": [["ru-RU", "icon-heart"]]}})");
    const auto level = At<LocalizedRichText>("Level");
    level->SetArgument("LevelNumber", 12);

    Choose("ru-RU");
    EXPECT_EQ(level->Text(), "Уровень 12");
    EXPECT_EQ(At<LocalizedRichText>("Claim")->Text(), "Claim");
    EXPECT_EQ(At<Image>("Flag")->GetSprite()->Name(), "icon-heart");
    EXPECT_EQ(At<Image>("Framed/Picture")->GetSprite()->Name(), "icon-heart");
    EXPECT_FALSE(HasArabicLetters());

    const Align authored = level->Alignment();
    Choose("ar-AE");
    Picture("arabic");
    EXPECT_EQ(level->Text(), "المرحلة 12");
    EXPECT_TRUE(level->IsRightToLeft());
    EXPECT_GT(level->Alignment().x, authored.x);
    EXPECT_EQ(At<Image>("Flag")->GetSprite()->Name(), "icon-home");
    EXPECT_EQ(At<Image>("Framed/Picture")->GetSprite()->Name(), "icon-home");
    EXPECT_TRUE(HasArabicLetters());

    Run("network off\nrestart\nto-map");
    EXPECT_TRUE(HasArabicLetters());
}

// What the player types in a field starts at the side where its hint stood, in a field put up before the language
// changes and in one put up after.
TEST_F(LocalizationTest, TypedTextStartsWhereTheFieldsHintDoes) {
    const auto sides = [this] {
        At<TextInput>("Field")->SetText("مرحبا");
        return std::pair(At<Label>("Field/Text")->Alignment().x,
                         At<LocalizedRichText>("Field/Placeholder")->Alignment().x);
    };
    Show(R"("/Field": {"template": "CountedTextField", "/Placeholder": {"LocalizedRichText": "CHAT/writeHint"}})");
    EXPECT_EQ(sides(), std::pair(Align::Left.x, Align::Left.x));
    Choose("ar-AE");
    EXPECT_EQ(sides(), std::pair(Align::Right.x, Align::Right.x));
    Show(R"("/Field": {"template": "CountedTextField", "/Placeholder": {"LocalizedRichText": "CHAT/writeHint"}})");
    EXPECT_EQ(sides(), std::pair(Align::Right.x, Align::Right.x));
    Choose("en-EN");
    EXPECT_EQ(sides(), std::pair(Align::Left.x, Align::Left.x));
}

// Where lines read from the right, the win streak's first step stands at the right, where its bar starts to fill, the
// intro comic's first panel is the right one, and so is the first choice of a grid of them.
TEST_F(LocalizationTest, StepsAndPanelsStartWhereTheLanguageReadsFrom) {
    const auto firstOnTheRight = [this](const std::string& first, const std::string& last) {
        return At<Image>(first)->GetTransform()->Position().x > At<Image>(last)->GetTransform()->Position().x;
    };
    const auto fromTheRight = [this, firstOnTheRight] {
        Show(R"("/Meter": {"template": "WinStreakMeter", "WinStreakMeter": null},
                "/Comic": {"template": "IntroComicPopup", "IntroComicPopup": null},
                "/Report": {"template": "PlayerInfoReportPopup"})");
        return std::tuple(firstOnTheRight("Meter/Slot1/Lit", "Meter/Slot3/Lit"),
                          At<Image>("Meter/Bar/Fill")->Fill() == ImageFill::Left,
                          firstOnTheRight("Comic/Panel1", "Comic/Panel3"),
                          firstOnTheRight("Report/Panel/Reasons/cheating", "Report/Panel/Reasons/offensive_name"));
    };
    EXPECT_EQ(fromTheRight(), std::tuple(false, false, false, false));
    Choose("ar-AE");
    EXPECT_EQ(fromTheRight(), std::tuple(true, true, true, true));
}

TEST_F(LocalizationTest, TheLanguageButtonsNameEachLanguageInItsOwnLettersAndBringThem) {
    Choose("ru-RU");
    Run("restart\nto-map\ntap SettingsButton\nseconds 1\ntap SettingsTab");
    EXPECT_FALSE(HasArabicLetters());

    Run("tap Language\nseconds 1");
    for (const auto& [button, name] : std::map<std::string, std::string>{
             {"en-EN", "English"}, {"de-DE", "Deutsch"}, {"ru-RU", "Русский"}, {"ar-AE", "العربية"}}) {
        Run("expect-text LanguagePopup/Panel/Languages/" + button + "/Text " + name);
    }
    EXPECT_TRUE(HasArabicLetters());
    EXPECT_EQ(Run("proofread"), "");
}

// On the smaller screen of the contact sheets, where the map's words have the least room.
class SmallScreenTest : public GameTest {
protected:
    SmallScreenTest() : GameTest(1, {1024, 576}) {}
};

// The map's timers, under the event buttons and beside an empty heart that refills, read whole in every language, where
// the German and Russian units that stand apart from their numbers made them shrink or run over. The empty heart's
// countdown stays clear of the green plus that buys lives, on whichever side the line ends.
TEST_F(SmallScreenTest, TheMapsTimersReadWholeInEveryLanguage) {
    const auto rectOf = [](const std::string& name) {
        const Ref<SceneObject> found = Scenes::Find(name);
        EXPECT_TRUE(found) << name;
        return found ? RectTransform::Of(found.Get())->ScreenRect() : Rect{};
    };
    // The events' timers are drawn about as high as the English, not merely high enough to read.
    const std::vector<std::string> timers = {"SLTEventButton/Timer/TimerText", "BonfireEventButton/Timer/TimerText",
                                             "ShopEventButton/Timer/TimerText", "OfferButton/Timer/TimerText"};
    std::map<std::string, float> english;
    for (const std::string language : {"en", "de", "ru", "ar"}) {
        Run("language " + language + "\nmap-at 30\nrepeat 5 call LifeManager.ConsumeLife\nto-map\nseconds 2\n" +
            "expect-shown SLTEventButton/Timer/TimerText\nexpect-shown LivesArea/TimeCounter\n" +
            "expect-shown LivesArea/LifePurchaseIcon");
        EXPECT_EQ(Run("proofread"), "") << language;
        EXPECT_FALSE(rectOf("LivesArea/TimeCounter").Overlaps(rectOf("LivesArea/LifePurchaseIcon"))) << language;
        for (const std::string& timer : timers) {
            const Ref<SceneObject> found = Scenes::Find(timer);
            if (!found || !found->IsActiveInHierarchy()) continue;
            const float shown = found->GetComponent<Label>()->ShownFontSize();
            if (language == "en") english[timer] = shown;
            if (english.contains(timer)) EXPECT_GE(shown, 0.85f * english[timer]) << language << " " << timer;
        }
    }
    EXPECT_TRUE(english.contains("SLTEventButton/Timer/TimerText"));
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

TEST_F(LocalizationTest, ADownloadThatTimesOutLeavesTheCachedTable) {
    Run("server edit-file de-DE.json Abholen Einsacken\nlanguage de\nto-map");
    Run("server edit-file de-DE.json Einsacken Mitnehmen\nserver delay 1000 de-DE.json\nrestart\nseconds 50");
    EXPECT_FALSE(UI::Localizer::IsReady());
    Run("to-map");
    EXPECT_EQ(Claim(), "Einsacken");
}

TEST_F(LocalizationTest, AFontWhoseLoadWasCancelledIsLoadedAnew) {
    SupportFonts fonts({}, AssetReference("ArabicFont"), Service<IAddressableCache>());
    std::vector<std::size_t> counts;
    const auto ask = [&] {
        fonts.GetFonts({}).Subscribe(Owner::Run(), [&](const auto& loaded) { counts.push_back(loaded.size()); });
    };
    ask();
    fonts.CancelDownloads();
    ask();
    Run("seconds 1");
    EXPECT_EQ(counts, (std::vector<std::size_t>{0, 1}));
}

TEST_F(LocalizationTest, ATimeSpanIsToldInItsTwoLargestUnits) {
    constexpr int Hour = 3600;
    constexpr int Day = 24 * Hour;
    for (const auto& [seconds, text] : std::map<int, std::string>{{3, "0m 3s"},
                                                                  {Hour + 5, "1h 5s"},
                                                                  {Hour + 65, "1h 1m"},
                                                                  {Day + 65, "1d 1m"},
                                                                  {2 * Day + 5, "2d 5s"},
                                                                  {2 * Day + Hour + 65, "2d 1h"},
                                                                  {3 * Day + Hour, "3 days"}}) {
        EXPECT_EQ(UI::Localizer::GetLocalizedTimeSpan(TimeSpan::FromSeconds(seconds)), text);
    }
}

// Each language gives a counted word its own forms: Russian three, Arabic six, English and German two.
TEST_F(LocalizationTest, ACountedWordTakesTheFormOfItsLanguage) {
    const std::map<std::string, std::vector<std::pair<std::string, std::string>>> cases = {
        {"en-EN", {{"1", "+1 bird"}, {"2", "+2 birds"}, {"21", "+21 birds"}}},
        {"de-DE", {{"1", "+1 Vogel"}, {"5", "+5 Vögel"}}},
        {"ru-RU",
         {{"1", "+1 птица"},
          {"3", "+3 птицы"},
          {"5", "+5 птиц"},
          {"11", "+11 птиц"},
          {"12", "+12 птиц"},
          {"20", "+20 птиц"},
          {"21", "+21 птица"},
          {"22", "+22 птицы"},
          {"111", "+111 птиц"}}},
        {"ar-AE",
         {{"1", "+1 طائر إضافي"},
          {"2", "+2 طائران إضافيان"},
          {"3", "+3 طيور إضافية"},
          {"11", "+11 طائرًا إضافيًا"},
          {"100", "+100 طائر إضافي"}}},
    };
    for (const auto& [locale, counts] : cases) {
        Choose(locale);
        for (const auto& [count, text] : counts) {
            EXPECT_EQ(UI::Localizer::Localize("OUTOFMOVES/plusMoves", {{"amount", count}}), text) << locale;
        }
    }
}

// The age question and the return trip's tooltip count in each language, whatever the number.
TEST_F(LocalizationTest, TheAgeQuestionAndTheReturnTripCountTheirYearsAndHours) {
    struct Counts {
        std::string locale;
        std::map<int, std::string> years;
        std::map<int, std::string> hours;
    };
    const std::vector<Counts> cases = {
        {"en-EN",
         {{1, "year"}, {2, "years"}, {5, "years"}, {11, "years"}, {21, "years"}},
         {{1, "every hour"},
          {2, "every 2 hours"},
          {5, "every 5 hours"},
          {11, "every 11 hours"},
          {21, "every 21 hours"}}},
        {"de-DE",
         {{1, "Jahr"}, {2, "Jahre"}, {5, "Jahre"}, {11, "Jahre"}, {21, "Jahre"}},
         {{1, "Jede Stunde"},
          {2, "Alle 2 Stunden"},
          {5, "Alle 5 Stunden"},
          {11, "Alle 11 Stunden"},
          {21, "Alle 21 Stunden"}}},
        {"ru-RU",
         {{1, "год"}, {2, "года"}, {5, "лет"}, {11, "лет"}, {21, "год"}},
         {{1, "раз в 1 час."},
          {2, "раз в 2 часа."},
          {5, "раз в 5 часов."},
          {11, "раз в 11 часов."},
          {21, "раз в 21 час."}}},
        {"ar-AE",
         {{1, "سنة"}, {2, "سنتان"}, {5, "سنوات"}, {11, "سنة"}, {21, "سنة"}},
         {{1, "كل ساعة."}, {2, "كل ساعتين."}, {5, "كل 5 ساعات."}, {11, "كل 11 ساعة."}, {21, "كل 21 ساعة."}}},
    };
    const Ref<AgeCheckPopup> age = PopupHost::Show<AgeCheckPopup>();
    Run("seconds 1");
    const Ref<SceneObject> panel = age->GetSceneObject()->GetTransform()->Find("Panel")->GetSceneObject();
    const auto slider = panel->GetTransform()->Find("AgeSlider")->GetComponent<Slider>();
    const auto years = panel->GetTransform()->Find("Age/Years")->GetComponent<Label>();
    for (const Counts& language : cases) {
        Choose(language.locale);
        for (const auto& [count, text] : language.years) {
            slider->SetValue(float(count));
            EXPECT_EQ(years->Text(), text) << language.locale << " " << count;
        }
        for (const auto& [count, text] : language.hours) {
            const std::string tooltip = UI::Localizer::Localize("SLT/tooltip", {{"hours", count}, {"totalLevels", 4}});
            EXPECT_THAT(tooltip, testing::HasSubstr(text)) << language.locale << " " << count;
        }
    }
}

// Where lines read from the right, an icon that goes with a number stands on its right, where it is read first, and a
// field's count of letters stands at the left, where the line ends.
TEST_F(LocalizationTest, AnIconStandsWhereItsNumberIsReadFirst) {
    Show(R"("/Kiosk": {"at": [-300, 0], "template": "ShopEventItem"},
        "/Field": {"at": [300, 0], "template": "CountedTextField"}, "/Save": {"at": [0, 300], "template": "SaveFileCard"},
        "/Row": {"at": [0, -300], "template": "BonfireLeaderboardEntry"}, "/Video": {"at": [-500, 300], "template": "VideoButton"})");
    const auto x = [this](const std::string& path) { return At<RectTransform>(path)->ScreenRect().Center().x; };
    for (const std::string locale : {"ar-AE", "en-EN"}) {
        Choose(locale);
        const bool fromRight = locale == "ar-AE";
        EXPECT_EQ(x("Kiosk/Buy/Cost/Leaf") > x("Kiosk/Buy/Cost/Price"), fromRight) << locale;
        EXPECT_EQ(x("Field/Counter") < x("Field/Text"), fromRight) << locale;
        EXPECT_EQ(x("Save/Coin") > x("Save/Coins"), fromRight) << locale;
        EXPECT_EQ(x("Row/Score/Icon") > x("Row/Score/Value"), fromRight) << locale;
        EXPECT_EQ(x("Video/Icon") > x("Video/Text"), fromRight) << locale;
    }
}

// The terms that the first launch offers, before the game's own texts have loaded, are laid out from the right as the
// device's language reads, as the game is after them.
TEST_F(LocalizationTest, TheFirstLaunchReadsFromTheRightInArabic) {
    Run("new-player\nlanguage ar\nwait Button0\ndevice-answers browser failed\ntap Link0\nwait PagePopup\nseconds 1");
    const auto x = [](const std::string& path) {
        return Scenes::Find("PagePopup/" + path)->GetComponent<RectTransform>()->ScreenRect().Center().x;
    };
    EXPECT_LT(x("Panel/Close"), x("Panel"));
}

// The purse and the win streak's card stand on either side of the out-of-moves popup in every language, as its close
// button and its card change sides where lines read from the right.
TEST_F(LocalizationTest, TheOutOfMovesPurseKeepsClearOfTheWinStreak) {
    Run("map-at 14\nopen-level one-bird-short\nwait-gone LevelStartPopup\nshoot 88 1\nwait OutOfMovesPopup\nseconds 1");
    const auto rect = [](const std::string& path) {
        return Scenes::Find("OutOfMovesPopup/" + path)->GetComponent<RectTransform>()->ScreenRect();
    };
    for (const std::string locale : {"ar-AE", "en-EN"}) {
        Choose(locale);
        EXPECT_FALSE(rect("Coins").Overlaps(rect("Streak"))) << locale;
        EXPECT_FALSE(rect("Panel/Cast").Overlaps(rect("Streak"))) << locale;
    }
}

// Out of lives, the purse changes sides with the close button as the out-of-moves popup's does, and the video's heart
// stays by its number on the side where it is read first.
TEST_F(LocalizationTest, TheOutOfLivesPurseAndHeartTurnWithTheLine) {
    Run("server config GameParameterData.maxSagaLives 1\nmap-at 14\nopen-level one-bird-short\nwait-gone "
        "LevelStartPopup\n"
        "shoot 88 1\nwait OutOfMovesPopup\ntap OutOfMovesPopup/Panel/Close\ntap OutOfMovesPopup/Panel/Close\n"
        "wait-tappable RetryButton\ntap RetryButton\nwait-tappable OutOfLivesPopup/Panel/Close");
    const auto x = [](const std::string& path) {
        return Scenes::Find("OutOfLivesPopup/" + path)->GetComponent<RectTransform>()->ScreenRect().Center().x;
    };
    for (const std::string locale : {"ar-AE", "en-EN"}) {
        Choose(locale);
        const bool fromRight = locale == "ar-AE";
        EXPECT_EQ(x("Coins") > x("Panel"), fromRight) << locale;
        EXPECT_EQ(x("Panel/Close") > x("Panel"), !fromRight) << locale;
        EXPECT_GT(x("Panel/Buttons/Video/Amount/Life"), x("Panel/Buttons/Video/Amount/Text")) << locale;
        EXPECT_EQ(x("Panel/Buttons/Video/Icon") > x("Panel/Buttons/Video/Amount/Life"), fromRight) << locale;
    }
}

// The teams' search row, the chat's footer and the rows of lives read from the right in Arabic: the filters stand
// first, the way to the next request for lives last, and a gift's sender before its Claim button.
TEST_F(LocalizationTest, TheTeamsRowsReadFromTheRightInArabic) {
    Run("language ar\nmap-at 12\ncall LifeManager.ConsumeLife\ntap TeamButton\nwait TeamsUnlockedPopup\nseconds 1\n"
        "tap TeamsUnlockedPopup/Panel/Go\nseconds 1\ntap Lives\nseconds 1\ntap Prompt/Join\nwait-gone "
        "TeamsUnlockedPopup\n"
        "wait TeamACORN1\ntap TeamPopup/Panel/Body/Available/Tabs/Find\n"
        "wait TeamPopup/Panel/Body/Available/FindPage/List/Content/TeamACORN1\nseconds 1");
    const auto x = [](const std::string& path) {
        return Scenes::Find("TeamPopup/Panel/Body/Available/" + path)
            ->GetComponent<RectTransform>()
            ->ScreenRect()
            .Center()
            .x;
    };
    EXPECT_GT(x("FindPage/Search/FiltersButton"), x("FindPage/Search/Keyword"));
    EXPECT_GT(x("FindPage/Search/Keyword"), x("FindPage/Search/Go"));
    Run("tap TeamPopup/Panel/Body/Available/Tabs/Recommended\nwait TeamACORN1\ntap TeamACORN1/Join\n"
        "wait TeamPopup/Panel/Body/Available/MinePage/Header/Name\ntap TeamPopup/Panel/Body/Available/Tabs/Chat\n"
        "wait-until MessageManager.m_state Connected\nseconds 1");
    EXPECT_LT(x("ChatPage/Footer/NextRequest"), x("ChatPage/Footer/Chat/Buttons/Write"));
    Run("tap TeamPopup/Panel/Body/Available/ChatPage/Header/Ask\nwait "
        "TeamPopup/Panel/Body/Available/ChatPage/Header/Waiting/Timer\n"
        "seconds 2\nrestart\nto-map\ntap TeamButton\nwait TeamPopup/Panel/Body/Available/MinePage/Header/Name\n"
        "tap TeamPopup/Panel/Body/Available/Tabs/Lives\n"
        "wait TeamPopup/Panel/Body/Available/LivesPage/Available/List/Content/Gift1/Claim\nseconds 1");
    const std::string gift = "LivesPage/Available/List/Content/Gift1/";
    EXPECT_GT(x(gift + "Badge"), x(gift + "Heart"));
    EXPECT_GT(x(gift + "Heart"), x(gift + "Text"));
    EXPECT_GT(x(gift + "Text"), x(gift + "Claim"));
}

// The comic's word on how to go on stands under its middle panel in every language, with the ring after it.
TEST_F(LocalizationTest, TheComicsHintStandsInTheMiddle) {
    for (const std::string locale : {"ar-AE", "en-EN"}) {
        Choose(locale);
        Show(R"("/Comic": {"template": "IntroComicPopup", "IntroComicPopup": null})");
        const auto x = [this](const std::string& path) {
            return At<RectTransform>("Comic/" + path)->ScreenRect().Center().x;
        };
        EXPECT_NEAR(x("Hint/HoldText"), x("Panel2"), 2) << locale;
        EXPECT_EQ(x("Hint/HoldSpinner") < x("Hint/HoldText"), locale == "ar-AE") << locale;
    }
}

// The rescue offer takes the win streak's place beside the popup, on whichever side that is.
TEST_F(LocalizationTest, TheOutOfMovesOfferKeepsClearOfThePurseAndTheCast) {
    Run("server config OfferConfigData.Offers.rescue.minimumLevel 0\ndevice poor\nto-map\n"
        "server inventory Currency HardCoin 0\nrestart\nopen-level one-hard-move\nseconds 4\nshoot 60 1\n"
        "wait OfferDisplay\nseconds 1");
    const auto rect = [](const std::string& path) {
        return Scenes::Find(path)->GetComponent<RectTransform>()->ScreenRect();
    };
    for (const std::string locale : {"ar-AE", "en-EN"}) {
        Choose(locale);
        EXPECT_FALSE(rect("OutOfMovesPopup/Coins").Overlaps(rect("OfferDisplay/Panel"))) << locale;
        EXPECT_FALSE(rect("OutOfMovesPopup/Panel/Cast").Overlaps(rect("OfferDisplay/Panel"))) << locale;
    }
}

// A number of five digits and more is grouped as its language groups it, in a text, where its word still counts by the
// number, and in the purse on the map; a shorter one and a code are not.
TEST_F(LocalizationTest, ALargeNumberIsGroupedAsItsLanguageWritesIt) {
    const std::map<std::string, std::pair<std::string, std::string>> cases = {
        {"en-EN", {"+12,345 birds", "12,345"}},
        {"de-DE", {"+12.345 Vögel", "12.345"}},
        {"ru-RU", {"+12\u00A0345 птиц", "12\u00A0345"}},
        {"ar-AE", {"+12,345 طائرًا إضافيًا", "12,345"}},
    };
    Run("server inventory Currency HardCoin 12345\nrestart\nto-map");
    for (const auto& [locale, texts] : cases) {
        Choose(locale);
        EXPECT_EQ(UI::Localizer::Localize("OUTOFMOVES/plusMoves", {{"amount", 12345}}), texts.first);
        Run("close-popups\nrestart\nto-map\nseconds 1");
        Run("expect-text ResourceBar/CoinsArea/Amount \"" + texts.second + "\"");
    }
    EXPECT_EQ(GroupDigits("de-DE", "1234"), "1234");
    EXPECT_EQ(GroupDigits("en-EN", "-1234567"), "-1,234,567");
    EXPECT_EQ(GroupDigits("en-EN", "12345678abc"), "12345678abc");
    // A number given as text, as a code is, keeps its digits together.
    EXPECT_EQ(UI::Localizer::Localize("OUTOFMOVES/plusMoves", {{"amount", "12345"}}), "+12345 птиц");
}

// A moment within a sentence: the short date, then the time, joined by the language's word; the afternoon in English
// by its hour of twelve.
TEST(DateAndTimeTest, AMomentIsWrittenAsItsLanguageWritesIt) {
    const DateTime noon(2025, 6, 3, 12, 0, 0), afternoon(2025, 11, 23, 15, 5, 0);
    const std::map<std::string, std::pair<std::string, std::string>> cases = {
        {"en-EN", {"6/3/2025 12:00 PM", "11/23/2025 3:05 PM"}},
        {"de-DE", {"03.06.2025 um 12:00", "23.11.2025 um 15:05"}},
        {"ru-RU", {"03.06.2025 в 12:00", "23.11.2025 в 15:05"}},
        {"ar-AE", {"03/06/2025 الساعة 12:00", "23/11/2025 الساعة 15:05"}},
        // As the backend kit names its dialogs' languages.
        {"de", {"03.06.2025 um 12:00", "23.11.2025 um 15:05"}},
        {"pt-BR", {"6/3/2025 12:00 PM", "11/23/2025 3:05 PM"}},
    };
    for (const auto& [locale, texts] : cases) {
        EXPECT_EQ(DateAndTime(locale, noon), texts.first) << locale;
        EXPECT_EQ(DateAndTime(locale, afternoon), texts.second) << locale;
    }
}

// Arabic letters typed into a field of an English game show while they are typed, as in the chat, and not only once
// the field is left.
TEST_F(LocalizationTest, LettersOfAnotherScriptShowWhileTheyAreTyped) {
    Show(R"("/Field": {"template": "CountedTextField"})");
    ASSERT_FALSE(HasArabicLetters());
    At<TextInput>("Field")->SetText("فريق النسور");
    Run("seconds 1");
    EXPECT_TRUE(HasArabicLetters());
}

TEST_F(LocalizationTest, EveryLanguageHasEveryText) {
    const auto textCount = [](const std::string& locale) {
        return FromJsonText<Localization>(AssetLibrary::Load<TextAsset>(locale)->Text()).AllStrings().size();
    };
    for (const std::string& locale : UI::Localizer::Instance()->Locales()) {
        EXPECT_EQ(textCount(locale), textCount(UI::Localizer::ENGLISH_LOCALE_ID)) << locale;
    }
}

TEST_F(LocalizationTest, TheDevicesLanguageReachesTheSplashTheFirstDialogAndTheMap) {
    const auto spriteOf = [](const std::string& name) {
        return Finger::FindShown(name).at(0)->GetComponent<Image>()->GetSprite()->Name();
    };
    Run("language ar\ndevice newcomer\nwait Button0\nexpect-text Button0 موافق");
    EXPECT_EQ(Run("proofread"), "");
    EXPECT_EQ(spriteOf("Tagline"), "tagline-ar");

    Run("to-map\ntap ChaptersButton\nseconds 1\nexpect-text ChapterMenuPopup/Heading الفصول");
    EXPECT_EQ(spriteOf("ChapterMenuPopup/Info/Icon"), "icon-question-arabic");
    Choose("de-DE");
    Run("expect-text ChapterMenuPopup/Heading Kapitel");
    EXPECT_EQ(spriteOf("ChapterMenuPopup/Info/Icon"), "icon-question");
}

TEST_F(LocalizationTest, TheProofreaderFindsEachKindOfFlaw) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"LocalizedRichText": "MAP/playLevel"})", "placeholder"},
        {R"({"Label": "MAP/goals"})", "text id"},
        // Letters of a script that no font of the game has: those of another language's font are fetched.
        {R"({"Label": "ᏣᎳᎩ"})", "no font"},
        {R"({"rect": [40, 40], "Label": "Weiterspielen"})", "does not fit"},
        {R"({"rect": [130, 40], "Label": "Weiterspielen"})", "shrunk"},
        {R"({"at": [960, 0], "Label": "Weiterspielen"})", "edge"},
        {R"({"Label": "Play", "/Over": {"Label": "Quit"}})", "lies over"},
        {R"({"/Card": {"rect": [300, 120], "Image": "card", "Button": {}},
             "/Arrow": {"at": [140, 40], "rect": [100, 100], "Image": "disc", "Button": {}}})",
         "lies over part of"}};
    for (const auto& [label, flaw] : cases) {
        const Ref<SceneObject> shown = Show("\"/Text\": " + label);
        EXPECT_THAT(Run("proofread"), testing::HasSubstr(flaw));
        shown->SetActive(false);
    }
    EXPECT_EQ(Run("proofread"), "");
    // A button may hold another, stand wholly over one, or lie over one that a panel above them both hides.
    const Ref<SceneObject> buttons = Show(R"("/Card": {"rect": [300, 120], "Image": "card", "Button": {},
            "/Buy": {"rect": [200, 60], "Image": "disc", "Button": {}}},
        "/Small": {"at": [0, -200], "rect": [300, 120], "Image": "card", "Button": {}},
        "/Tick": {"at": [0, -200], "rect": [60, 60], "Image": "disc", "Button": {}},
        "/Row": {"at": [0, 200], "rect": [300, 120], "Image": "card", "Button": {}},
        "/Panel": {"at": [0, 200], "rect": [600, 300], "Image": "card", "/Choose": {"at": [140, 0], "rect": [100, 100], "Image": "disc", "Button": {}}})");
    EXPECT_EQ(Run("proofread"), "");
    buttons->SetActive(false);
    // A page scrolled up past its window is not read where the window hides it, whether the window is a scroll view's
    // own or a mask.
    for (const std::string window : {R"("ScrollView": {"movement": "Unrestricted"})", R"("Mask": {})"}) {
        const Ref<SceneObject> shown =
            Show(R"("/Title": {"at": [0, 100], "Label": "Quit"}, "/Window": {"rect": [400, 80], )" + window +
                 R"(, "/Page": {"rect": [400, 80], "at": [0, 100], "Label": "Play"}})");
        EXPECT_EQ(Run("proofread"), "") << window;
        shown->SetActive(false);
    }
}

// Among Arabic words a code of numbers and dashes would read group by group from the right, and support would be read
// another code than the one on the screen: it keeps its own order.
TEST_F(LocalizationTest, ASupportCodeReadsInItsOwnOrderAmongArabicWords) {
    Choose("ar-AE");
    Show(R"("/Code": {"rect": [900, 40], "LocalizedRichText": {"key": "SETTINGS/supportCode", "wrap": false}})");
    const auto label = At<LocalizedRichText>("Code");
    label->SetArgument("code", "15000-1-114203-20");
    Run("frames 2");
    const Ref<Font> font = AssetLibrary::Load<Font>("BodyFont");
    const ShapedText shaped = ShapedText::Shape(Markup::Parse(label->Text()), {font->AllFaces(), {}, true, {}});
    std::string shown;
    for (const PlacedGlyph& glyph : TextLayout::Place(shaped, {.size = {2000, 100}, .fontSize = 10}).glyphs) {
        const char32_t character = shaped.text.characters[glyph.shaped.character];
        if (character < U'\u2066' || character > U'\u2069') Utf8::Append(shown, character);
    }
    EXPECT_THAT(shown, testing::HasSubstr("15000-1-114203-20")) << shown;
}

} // namespace
