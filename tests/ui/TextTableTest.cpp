/*
 * Checks text lookup by path, the choice of locale from the device, and the set of characters a
 * font is asked for. Localization tables are built from inline JSON, while the locale cases first
 * write a profile to the shared DesktopDevice and then let UI::Localizer read it back.
 */
#include "content/localization/GameLocalizer.h"
#include "engine/device/DesktopDevice.h"
#include "engine/reflect/Serialize.h"
#include "support/EngineTest.h"
#include "ui/localization/fonts/StringSanitizer.h"

namespace {

using TextTableTest = EngineTest;

TEST_F(TextTableTest, AnIdIsAPathThroughTheGroups) {
    const auto table =
        FromJsonText<Localization>(R"({"strings": {"A": {"one": "1", "B": {"two": "2"}}, "three": "3", "n": 4}})");
    // A/one/B/two still gives 2 although one is a string and no group, but the empty segment in
    // A//one finds nothing. A group or a number is no text either.
    for (const auto& [id, text] : std::map<std::string, std::string>{
             {"A/B/two", "2"}, {"A/one/B/two", "2"}, {"A", "none"}, {"A//one", "none"}, {"n", "none"}, {"", "none"}}) {
        EXPECT_EQ(table.GetString(id).value_or("none"), text) << id;
    }
    EXPECT_EQ(table.AllStrings(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_FALSE(table.FindGroup("three"));

    auto other = FromJsonText<Localization>(R"({"strings": {"three": "drei"}})");
    other.AddStringsFromGroup("A/B", table);
    // C exists in neither table, so this call must add nothing and leave just drei and 2.
    other.AddStringsFromGroup("C", table);
    EXPECT_EQ(other.AllStrings(), (std::vector<std::string>{"drei", "2"}));
}

TEST_F(TextTableTest, TheDevicesLanguageAndRegionChooseTheLocale) {
    const std::vector<std::array<std::string, 3>> cases{
        {"de", "AT", "de-DE"}, {"es", "MX", "es-419"}, {"es", "ES", "es-ES"}, {"pt", "BR", "pt-BR"},
        {"pt", "PT", "en-EN"}, {"zh", "CN", "zh-CN"},  {"zh", "HK", "zh-TW"}, {"in", "", "id-ID"},
        {"ar", "EG", "ar-AE"}, {"sv", "SE", "en-EN"}};
    for (const auto& [language, region, locale] : cases) {
        DesktopDevice::Current().SetProfile({.language = language, .region = region});
        EXPECT_EQ(UI::Localizer::DetectUnlocalizedLocale({"MX"}), locale);
    }
}

TEST_F(TextTableTest, NoFontIsAskedForTagsPlaceholdersOrPictographs) {
    EXPECT_TRUE(StringSanitizer::Instance().DistinctCharacters({"<b>{amount}</b> ☀️ 🐦\n"}).empty());
    // The second text's a is a repeat and its tag vanishes, while the unclosed < stays.
    EXPECT_TRUE(StringSanitizer::Instance().DistinctCharacters({"aя <", "<i>ba"}) == U"aя<b");
    // A brace that only opens onto something that is never drawn goes with it.
    EXPECT_TRUE(StringSanitizer::Instance().DistinctCharacters({"a{\u200Bb {c"}) == U"ab{c");
}

} // namespace
