#include <gtest/gtest.h>

#include "tools/scenes/Emojitest.h"

namespace {

TEST(EmojitestTest, EachEscapeOfEightDigitsBecomesItsCharacterAndTheRestStaysAsWritten) {
    const struct {
        const char* text;
        const char* decoded;
    } cases[] = {
        {"plain", "plain"},
        {R"(\U0001F600)", "\xF0\x9F\x98\x80"},
        {R"(a\U0001F426b\U00000041)",
         "a\xF0\x9F\x90\xA6"
         "bA"},
        // Seven digits, letters that are not hexadecimal, a lower-case u and a surrogate are left alone.
        {R"(\U0001F60)", R"(\U0001F60)"},
        {R"(\U0001G600)", R"(\U0001G600)"},
        {R"(\u0001F600)", R"(\u0001F600)"},
        {R"(\U0000D83D)", R"(\U0000D83D)"},
        {R"(\U7FFFFFFF)", R"(\U7FFFFFFF)"},
    };
    for (const auto& [text, decoded] : cases)
        EXPECT_EQ(Emojitest::DecodeUTF16(text), decoded) << text;
}

} // namespace
