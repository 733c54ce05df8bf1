/*
 * Pins the exact results of the text helpers, mainly for unusual input such as negative numbers,
 * invisible characters, a missing file and a missing font.
 */
#include "core/util/text/StringUtils.h"

#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/ui/text/Font.h"

#include <gtest/gtest.h>

using namespace StringUtils;

TEST(StringUtils, NamesAndNumerals) {
    // Each capital starts a new word, so UI is split into two, while a digit stays with the word
    // before it.
    EXPECT_EQ(PascalCaseToSnakeCase("UILevel2Start"), "u_i_level2_start");
    // The numerals have no sign above C, so 400 is written with four of them, and a negative
    // number gives empty text.
    for (const auto& [value, text] : {std::pair(149, "CXLIX"), {399, "CCCXCIX"}, {400, "CCCC"}, {-1, ""}}) {
        EXPECT_EQ(IntegerToRomanNumerals(value), text);
    }
    EXPECT_EQ(ValidateString("\u200B a\nb\n"), "a b");
    EXPECT_TRUE(IsArabic("Team \u0634"));
    EXPECT_EQ(MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5FromFile("no such file"), "");
}

TEST(StringUtils, FiltersWhatTheFontCannotShow) {
    // The engine must exist before the font is loaded and stay alive while it is used.
    const Engine engine;
    const Ref<Font> font = AssetLibrary::Load<Font>("BodyFont");
    const std::string name = "Pi\u200Dp\uE000\U0001F426";
    EXPECT_EQ(FilterString(name, font), "Pip");
    // The replacement stands in for the two characters the font lacks, but the invisible joiner is
    // dropped without one. With no font the text is returned unchanged.
    EXPECT_EQ(FilterString(name, font, nullptr, "?"), "Pip??");
    EXPECT_EQ(FilterString(name, nullptr), name);
}
