/*
 * Runs the asset pipeline on small projects written file by file and checks what it builds and
 * which mistakes it reports. A test writes its sources, then calls Build to look at the output or
 * Check to look only at the report; an empty report means that nothing was found. Texts, sprites,
 * sounds, bundles and the literals in C++ code are covered, and the last test holds translations
 * to the rules of the languages file. Each project starts anew, but writes within one add up, so
 * later checks in a test see its earlier files too.
 */
#include "engine/assets/AssetReference.h"
#include "engine/base/Json.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/DataAsset.h"
#include "programs/slingcart-assets/checks/CodeLiterals.h"
#include "support/AssetProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;

// An asset type for these tests alone, with one field for each kind of reference that is checked:
// a sprite, a text id, a sound and a key. The data files name the fields without their prefix,
// such as "icon" for m_icon.
class Signpost : public DataAsset {
    DESCRIBED(Signpost, DataAsset)

    Ref<Sprite> m_icon;
    std::string m_caption;
    std::string m_chime;
    // Unlike m_icon, this names its target by key, which the bundle test relies on: a key may lead
    // into a bundle that the asset does not need.
    AssetReference m_leadsTo;
};

DESCRIBE(Signpost) {
    FIELD(m_icon).Optional();
    // Caption and chime are both plain strings; these marks tell them apart, so that a misspelt
    // one is reported as a missing text or a missing sound.
    FIELD(m_caption).TextId();
    FIELD(m_chime).Sound();
    FIELD(m_leadsTo);
}

namespace {

// The short codes are what the text files use, and the long ones name the tables that are built,
// such as de-DE.json.
constexpr std::string_view Languages = R"({"timestamp": "2026-01-01", "locales": {"en": "en-EN", "de": "de-DE"}})";

} // namespace

TEST(AssetPipelineTest, MergesTextsIntoATableForEachLocale) {
    const AssetProject project;
    project.Write("game.languages.json", Languages);
    // "uncounted" excuses a number that has no counted form, either in every language, as for
    // "buy", or only in those listed, as for the German "left". It does not reach the built
    // tables.
    project.Write("a/shop.texts.json", R"({"SHOP": {"buy": {"en": "Buy {n}", "de": "{n} kaufen", "uncounted": ["n"]},
        "left": {"en": "{n} {n|coin|coins} left", "de": "Noch {n}", "uncounted": {"de": ["n"]}}}})");
    // A text may be named by its whole path instead of by nested groups, and a plain string is
    // English only. "sale" thus joins the SHOP group of the other file and is missing from the
    // German table.
    project.Write("b/offers.texts.json", R"({"SHOP/sale": "Sale"})");
    ASSERT_EQ(project.Build(), "");

    const auto strings = [&project](const char* file) {
        // Only the "strings" part is compared, so the rest of a table may change without touching
        // this test.
        return Json::Parse(Files::Read(Files::Join(project.Folders().served, file))).At("strings").Dump();
    };
    EXPECT_EQ(strings("en-EN.json"), R"({"SHOP":{"buy":"Buy {n}","left":"{n} {n|coin|coins} left","sale":"Sale"}})");
    EXPECT_EQ(strings("de-DE.json"), R"({"SHOP":{"buy":"{n} kaufen","left":"Noch {n}"}})");
}

TEST(AssetPipelineTest, RewritesOnlyWhatChangedAndDropsWhatIsGone) {
    const AssetProject project;
    project.Write("kept.txt", "1");
    project.Write("edited.txt", "1");
    project.Write("removed.txt", "1");
    ASSERT_EQ(project.Build(), "");
    const std::string texts = Files::Join(project.Folders().output, "text");
    // The built file is altered behind the pipeline's back. If the second build wrote it again, it
    // would hold "1" once more, so the altered text proves that it was left alone.
    Files::Write(texts + "/kept", "not rewritten");

    project.Write("edited.txt", "2");
    Files::Delete(Files::Join(project.Folders().source, "removed.txt"));
    ASSERT_EQ(project.Build(), "");
    // The output drops the file whose source is gone, and the names are without their extension.
    EXPECT_EQ(Files::List(texts), (std::vector<std::string>{"edited", "kept"}));
    EXPECT_EQ(Files::Read(texts + "/edited"), "2");
    EXPECT_EQ(Files::Read(texts + "/kept"), "not rewritten");
}

TEST(AssetPipelineTest, NamesTheFileOfEachMistake) {
    struct Case {
        const char* file;
        const char* text;
        const char* fault;
    };
    // Each case adds one faulty file to a project that is otherwise in order. Code is reported
    // with its line, so the line breaks at the start of a text matter: "\nLocalize" is expected at
    // Shop.cpp:2 and "\n\nShow" at Shop.cpp:3.
    const Case cases[] = {
        {"x.svg", R"(<svg><use id="a" href="#gone"/></svg>)", R"(x.svg: "#gone" is not in this sheet)"},
        {"x.svg", R"(<svg><circle id="a" r="4" data-slice="9"/></svg>)", "x.svg: a: data-slice does not fit"},
        {"x.svg", R"(<svg><circle id="a" r="4" data-pivto="0 0"/></svg>)", R"(unknown setting "data-pivto")"},
        {"x.svg", "<svg>\n<g></svg>", "x.svg: line 2"},
        {"x.texts.json", R"({"SHOP/buy": "Again"})", "x.texts.json: SHOP/buy is also in"},
        {"x.texts.json", R"({"SHOP/n": {"en": "{n}", "de": "{m}"}})", "the English one's placeholders"},
        {"x.texts.json", R"({"SHOP/buy/more": "More"})", "SHOP/buy is both a text and the group"},
        // A number beside a word, whose word has one form for all numbers, in one language or in all.
        {"x.texts.json", R"({"SHOP/left": {"en": "{n} {n|coin|coins} left", "de": "Noch {n} Münzen"}})",
         R"(SHOP/left: "de" has {n} with no counted form)"},
        {"x.texts.json", R"({"SHOP/left": {"en": "{n} coins left", "de": "Noch {n} Münzen"}})",
         R"(SHOP/left: "en", "de" have {n} with no counted form)"},
        {"x.png", "", "x.png: no build step takes"},
        {"x/packaging.json", R"({"lables": []})", R"(packaging.json: unknown setting "lables")"},
        {"X.template.json", R"({"Nonsense": {}})", "X.template.json"},
        {"Signpost.data.json", R"({"icon": "oka"})", R"(there is no Sprite named "oka")"},
        {"Signpost.data.json", R"({"caption": "SHOP/byu"})", R"(there is no text "SHOP/byu")"},
        {"Signpost.data.json", R"({"leadsTo": "Nowhere"})", R"(there is no key "Nowhere")"},
        {"Signpost.data.json", R"({"chime": "dnog"})", R"(there is no sound "dnog")"},
        {"Signpost.data.json", R"({"captoin": ""})", "captoin"},
        {"X.template.json", R"({"RigRenderer": {"rig": "walker", "animation": "Wlak"}})",
         R"(there is no animation "Wlak")"},
        {"X.template.json", R"({"Button": "Clsoe"})", R"(lists a method "Clsoe")"},
        {"../src/ui/Shop.cpp", "\nLocalize(\"SHOP/byu\");", R"(Shop.cpp:2: there is no text "SHOP/byu")"},
        {"../src/ui/Shop.cpp", "PostEvent(\"clonk\");", R"(Shop.cpp:1: there is no sound "clonk")"},
        // A picture in a text, by name or by its number in the text styles' set, in any language.
        {"x.texts.json", R"({"SHOP/pay": {"en": "Pay <sprite name=icon-coin>", "de": "<sprite name=ren>"}})",
         R"(SHOP/pay/de: there is no sprite "ren")"},
        {"x.texts.json", R"({"SHOP/top": "<sprite index=17> Top"})", R"(SHOP/top: there is no sprite "17")"},
        {"../src/ui/Shop.cpp", "\n\nShow(\"<b><sprite index=17></b>\");", R"(Shop.cpp:3: there is no sprite "17")"},
    };
    for (const Case& test : cases) {
        const AssetProject project;
        project.Write("game.languages.json", Languages);
        // The cases lean on these files: SHOP/buy is the text that is defined twice or used as a
        // group, and the walker has an animation "Walk" for "Wlak" to miss.
        project.Write("shop.texts.json", R"({"SHOP/buy": "Buy"})");
        project.Write("x/note.txt", "");
        project.Write("walker.svg", R"(<svg><circle id="red" r="4" fill="red"/></svg>)");
        project.Write("walker.rig.json", R"({"bones": {"body": "red"}, "animations": {"Walk": {"x": "0 480"}}})");
        project.Write(test.file, test.text);
        // The report must name the file as well as the fault. Only the last part of the path is
        // looked for, since some cases lie in folders or outside the assets in ../src.
        EXPECT_THAT(project.Check(), testing::AllOf(HasSubstr(Files::NameOf(test.file)), HasSubstr(test.fault)));
    }
}

// A label that names no set of pictures of its own shows those of the text styles' set, and any sprite by its name.
TEST(AssetPipelineTest, ATextAsksForSpritesOfASheetOrOfTheTextStylesSet) {
    const AssetProject project;
    project.Write("game.languages.json", Languages);
    project.Write("coins.svg", R"(<svg><circle id="icon-coin" r="4"/><circle id="crown" r="4"/></svg>)");
    // The set gives the number 16 to "crown", and the text styles name this set in the next file.
    // Without that link, the number would lead to no sprite.
    project.Write("TextSprites.data.json", R"({"$type": "InlineSprites", "sprites": {"16": "crown"}})");
    project.Write("TextStyles.data.json", R"({"styles": {}, "sprites": "TextSprites"})");
    // The name {icon} is filled in only when the game runs, so it cannot be looked up and must
    // pass. The German text repeats the placeholder because a translation's placeholders are
    // compared with the English ones.
    project.Write("shop.texts.json", R"({"SHOP/crowned": {"en": "<sprite index=16> <sprite name={icon}>",
        "de": "<sprite=16> <sprite name=icon-coin>{icon}", "uncounted": ["icon"]}})");
    project.Write("../src/ui/Crown.cpp", R"(Show("<sprite index=16>", "<sprite name=\"icon-coin\">");)");
    EXPECT_EQ(project.Check(), "");

    // Now only 15 is known, so the same text and the same code, both unchanged, must be reported
    // for 16.
    project.Write("TextSprites.data.json", R"({"$type": "InlineSprites", "sprites": {"15": "crown"}})");
    EXPECT_THAT(project.Check(),
                testing::AllOf(HasSubstr(R"(shop.texts.json: SHOP/crowned/en: there is no sprite "16")"),
                               HasSubstr(R"(Crown.cpp:1: there is no sprite "16")")));
}

TEST(AssetPipelineTest, ABundlesAssetsAreOnlyForThoseThatNeedItOrUseAKey) {
    const AssetProject project;
    project.Write("forest/packaging.json", R"({"bundle": "forest", "remote": true, "catalog": "seasonal"})");
    project.Write("forest/trees.svg", R"(<svg><circle id="oak" r="8"/></svg>)");
    project.Write("glade/packaging.json", R"({"bundle": "glade", "needs": ["forest"]})");
    // Glade takes "oak" out of another bundle directly, which is allowed because its own bundle
    // lists "forest" under its needs.
    project.Write("glade/Glade.data.json", R"({"$type": "Signpost", "icon": "oak"})");
    // Garden lies outside both bundles and may still lead to "oak", since it does so by key.
    project.Write("Garden.data.json", R"({"$type": "Signpost", "leadsTo": "oak"})");
    EXPECT_EQ(project.Check(), "");

    // The same sprite, used directly from outside the bundle, is a mistake.
    project.Write("Yard.data.json", R"({"$type": "Signpost", "icon": "oak"})");
    EXPECT_THAT(project.Check(), testing::ContainsRegex("Yard.data.json.*oak"));
    // Without its needs, glade loses its right to "oak". Yard's mistake is still in the project
    // and in the report, so the pattern asks for Glade by name.
    project.Write("glade/packaging.json", R"({"bundle": "glade"})");
    EXPECT_THAT(project.Check(), testing::ContainsRegex("Glade.data.json.*oak"));
}

TEST(AssetPipelineTest, FindsWholeTextIdsAndSoundsInCode) {
    const std::vector<NamingLiteral> found = FindNamingLiterals(R"code(
        Show("SHOP/buy", "SHOP/" + key, "SHOP/item" + number, "SHOP/n{0}", "image/png", '"', 1'000);
        audio->PostEvent("coin_drop", emitter); // Show("SHOP/old")
        Connect("HTTP/2"); // unchecked
        constexpr auto OpenSound = "chest_open";
        Show("<sprite name=\"icon-coin\"> <sprite index=16>", Format("<sprite={0}>", n), "<sprite=" + name + ">");)code");
    EXPECT_EQ(found, (std::vector<NamingLiteral>{{"text", "SHOP/buy", 2},
                                                 {"sound", "coin_drop", 3},
                                                 {"sound", "chest_open", 5},
                                                 {"sprite", "icon-coin", 6},
                                                 {"sprite", "16", 6}}));
}

// The languages file's glossary, spelling and ways with numbers hold for every translation, the maker's messages too.
TEST(AssetPipelineTest, HoldsEachTranslationToItsLanguagesRules) {
    // The rules contain a closing bracket followed by a quote, which would end a raw string
    // without a delimiter of its own. In the glossary, the words after "not" are forbidden and a
    // star stands for any ending or beginning; "texts" limits an entry to some groups, and
    // "except" spares others.
    constexpr std::string_view Rules = R"json({
        "timestamp": "2026-01-01", "locales": {"en": "en-EN", "de": "de-DE", "ru": "ru-RU", "ar": "ar-AE"},
        "glossary": {
            "cart": {"en": "cart", "ru": "тележка (not повозк*)"},
            "star chest": {"ru": "звёздный сундук (not Звёздн*)"},
            "level": {"de": "das Level, die Level (not Levels)"},
            "minute": {"de": "Min. (not m, s)"},
            "side": {"ru": "сторона (not команд*)", "ar": "جانب (not *فريق*)", "texts": ["TUG"]},
            "saga": {"ar": "الحكاية (not رحلة)", "except": ["TRIP/"]}
        },
        "spelling": {"ar": {"اً": "ًا"}},
        "unitsStandApart": ["de", "ru"]
    })json";
    // A forbidden word counts even where the right one is also used, and inside tags and counted
    // forms. One written in lower case is found capitalized too, but one written with a capital is
    // a fault only within a sentence: "Звёздный" may begin one. The s of "geht's" and the
    // placeholder {m} are not the forbidden units. The English need not hold the glossary's term:
    // "Team {answer}" is checked against "side" because its group is TUG.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"A/x": {"en": "The cart", "ru": "Повозка едет"}})", R"(A/x: "ru" writes "Повозка", where the glossary)"},
        {R"({"A/x": {"en": "The cart", "ru": "Где эта тележка? В повозке."}})", R"("ru" writes "повозке")"},
        {R"({"A/x": {"en": "The cart", "ru": "Эта тележка"}})", ""},
        {R"({"A/x": {"en": "Star Chest!", "ru": "Звёздный сундук! Звёздный сундук."}})", ""},
        {R"({"A/x": {"en": "Fill the Star Chest.", "ru": "Наполните Звёздный сундук."}})", R"(writes "Звёздный")"},
        {R"({"A/x": {"en": "Lost <b>levels</b>", "de": "Verlorene <b>Levels</b>"}})", R"(writes "Levels")"},
        {R"({"A/x": {"en": "{n} {n|level|levels}", "de": "{n} {n|Level|Levels}"}})", R"(writes "Levels")"},
        {R"({"A/x": {"en": "Let's go! {m}m", "de": "Los geht's! {m} Min.", "uncounted": ["m"]}})", ""},
        {R"({"A/x": {"en": "{m}m", "de": "{m} m", "uncounted": ["m"]}})", R"(writes "m")"},
        {R"({"A/x": {"en": "{m}m", "de": "{m}Min.", "uncounted": ["m"]}})", R"(a unit against its number, "}M")"},
        {R"({"A/x": {"en": "3d", "ru": "3д"}})", R"(a unit against its number, "3д")"},
        {R"({"TUG/x": {"en": "Team {answer}", "ru": "Команда «{answer}»"}})", R"(writes "Команда")"},
        {R"({"TEAMS/x": {"en": "Join a team", "ru": "Вступите в команду"}})", ""},
        {R"({"TUG/x": {"en": "Your side", "ar": "الفريق"}})", R"(writes "الفريق")"},
        {R"({"TRIP/x": {"en": "Trip", "ar": "رحلة"}})", ""},
        {R"({"MAP/x": {"en": "Saga", "ar": "رحلة"}})", R"(writes "رحلة")"},
        {R"({"A/x": {"en": "A chest!", "ar": "صندوقاً!"}})", R"("ar" writes "اً", which the languages file spells)"},
        {R"({"A/x": {"en": "+{n} free", "ar": "{n} مجانًا", "uncounted": ["n"]}})", R"(does not put "+" before)"},
        {R"({"A/x": {"en": "Levels 3-5, -1", "de": "Level 3-5, -1"}})", ""},
    };
    for (const auto& [texts, fault] : cases) {
        const AssetProject project;
        project.Write("game.languages.json", Rules);
        project.Write("x.texts.json", texts);
        // A case with an empty fault expects the check to report nothing at all, which guards
        // against rules that catch too much.
        if (*fault) {
            EXPECT_THAT(project.Check(), HasSubstr(fault)) << texts;
        } else {
            EXPECT_EQ(project.Check(), "") << texts;
        }
    }

    const AssetProject project;
    project.Write("game.languages.json", Rules);
    // The messages carry whole locale names such as ru-RU, yet the rules are kept by short code,
    // and the report uses the short one. It leads to the text by the names of feed, message and
    // element: news/hi/title.
    project.Write("server/playerMessages.json", R"({"feeds": [{"name": "news", "messages": [{"name": "hi", "elements": [
        {"name": "title", "properties": {"en-EN": "Aboard the cart!", "ru-RU": "В повозку!"}}]}]}]})");
    EXPECT_THAT(project.Check(), HasSubstr(R"(playerMessages.json: news/hi/title: "ru" writes "повозку")"));
}
