/*
 * Checks the JSON reader and writer mostly by parsing a text, dumping it again and comparing the
 * two strings. Strict parsing and the authored form, which takes comments and refuses repeated
 * keys, are tried side by side, the latter through a helper that turns its exception into a
 * message. Tables of accepted and refused texts cover the edges of strings and numbers. The last
 * test counts items in raw text without building values.
 */
#include "engine/base/Json.h"
#include "engine/base/JsonScan.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <map>

namespace {

// Returns the message of the JsonError, or an empty string when the text is accepted, so comparing
// with "" tests for success. An exception of another type passes through and fails the test.
std::string ErrorOf(std::string_view text) {
    try {
        Json::ParseAuthored(text, "cart.json");
    } catch (const JsonError& error) {
        return error.what();
    }
    return "";
}

} // namespace

TEST(JsonTest, RoundTripKeepsOrderAndExactNumbers) {
    // The first number is 2 to the 53rd plus 1, which no double can hold, so it comes back whole
    // only if integers are kept as integers.
    const std::string text = R"({"z":9007199254740993,"a":[1.0,-2.5,true,null],"m":{"é":"\"\n\u0001"},"e":[]})";
    const Json value = Json::Parse(text);
    EXPECT_EQ(value.Dump(), text);
    EXPECT_EQ(value["z"].AsInt64(), 9007199254740993);
    EXPECT_EQ(Json::Parse(value.Dump(2)), value);
    // Widened to a double, 0.1f is about 0.100000001, so the short form must be found from the
    // float itself.
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
}

TEST(JsonTest, EscapesOnlyWhatMustBeEscaped) {
    EXPECT_EQ(Json::Quote(""), R"("")");
    EXPECT_EQ(Json::Quote("plain é"), R"("plain é")");
    EXPECT_EQ(Json::Quote("\"a\\b\tc\x01"), R"("\"a\\b\tc\u0001")");
    EXPECT_EQ(Json::Quote(R"({"k":"v"} and after)"), R"("{\"k\":\"v\"} and after")");
    // Every byte, each between two plain ones.
    const std::map<char, char> named = {{'"', '"'},  {'\\', '\\'}, {'\b', 'b'}, {'\f', 'f'},
                                        {'\n', 'n'}, {'\r', 'r'},  {'\t', 't'}};
    std::string all;
    std::string written = "\"";
    // The counter is an int because a char could not reach 256 and the loop would not end.
    for (int code = 0; code < 256; ++code) {
        const char byte = static_cast<char>(code);
        all += {'<', byte, '>'};
        if (named.contains(byte)) {
            written += {'<', '\\', named.at(byte), '>'};
        } else {
            // The comparison uses the int, not the char, because bytes from 128 up may be negative
            // as char and would wrongly count as control characters. Byte 127 is written as it is.
            written += '<' + (code < ' ' ? fmt::format("\\u{:04x}", code) : std::string(1, byte)) + '>';
        }
    }
    EXPECT_EQ(Json::Quote(all), written + '"');
}

TEST(JsonTest, ObjectsAreEqualWhateverTheOrderOfTheirKeys) {
    const struct {
        const char* one;
        const char* other;
        bool equal;
    } cases[] = {
        {R"({"a":1,"b":{"c":[1,{"d":2}]}})", R"({"b":{"c":[1,{"d":2}]},"a":1})", true},
        {R"({"a":1,"b":2})", R"({"a":1,"b":2.0})", true},
        {R"({"a":1,"b":2})", R"({"b":1,"a":2})", false},
        {R"({"a":1,"b":2})", R"({"a":1,"c":2})", false},
        {R"({"a":1,"b":2})", R"({"a":1,"b":2,"c":3})", false},
        {R"([{"a":1,"b":2}])", R"([{"b":2,"a":1}])", true},
    };
    // Each pair is compared both ways, since a check that only looks up the left side's keys would
    // miss an extra key on the right, as with "c" in the fifth case.
    for (const auto& pair : cases) {
        EXPECT_EQ(Json::Parse(pair.one) == Json::Parse(pair.other), pair.equal) << pair.one << " " << pair.other;
        EXPECT_EQ(Json::Parse(pair.other) == Json::Parse(pair.one), pair.equal) << pair.other << " " << pair.one;
    }
}

TEST(JsonTest, BuildsAndChangesValues) {
    Json value = Json::Object({{"level", 3}, {"tags", Json::Array({"a", "b"})}});
    value["player"]["name"] = "Pip";
    // The source lies inside the value that is being changed, so the assignment must not lose it
    // on the way. The key keeps its first place in the dump.
    value["level"] = value["tags"][0];
    value["copy"] = Json::Array({value["tags"]});
    EXPECT_TRUE(value.Remove("tags"));
    EXPECT_EQ(value.Dump(), R"({"level":"a","player":{"name":"Pip"},"copy":[["a","b"]]})");
    // The new content is a child of the old one, so it must be taken out before the old tree is
    // freed.
    value = value["player"];
    EXPECT_EQ(value.Dump(), R"({"name":"Pip"})");
}

TEST(JsonTest, WrongKindsThrowOrFallBack) {
    const Json value = Json::Parse(R"({"big":5000000000,"huge":1e30,"text":"7"})");
    // Five billion is past the 32-bit range, and 1e30 is past the 64-bit one; both throw rather
    // than being cut down.
    EXPECT_THROW(value["big"].AsInt(), JsonError);
    EXPECT_THROW(value["huge"].AsInt64(), JsonError);
    EXPECT_THROW(value["text"].Items(), JsonError);
    EXPECT_THROW(value.At("absent"), JsonError);
    // The text "7" is not turned into a number, so the fallback 4 is given.
    EXPECT_EQ(value["text"].IntOr(4), 4);
    // Reading an absent key of a const value gives an empty one that can be indexed further,
    // whereas At throws.
    EXPECT_TRUE(value["absent"]["deeper"].Items().empty());
}

TEST(JsonTest, OnlyAuthoredFilesTakeCommentsAndRefuseRepeatedKeys) {
    EXPECT_EQ(ErrorOf("// note\n[1 /* more */]"), "");
    EXPECT_FALSE(Json::TryParse("// note\n[1]"));
    EXPECT_EQ(ErrorOf(R"({"a":1,"a":2})"), "cart.json: the key \"a\" is given twice");
    // Plain parsing lets the later value win but leaves the key in its first place, so "a" stays
    // before "b".
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})").Dump(), R"({"a":3,"b":2})");
}

// Arrays and objects inside one another, values after the ones that hold others, and an object too large to compare its
// keys one by one, with a key given again.
TEST(JsonTest, EachValueLandsInTheArrayOrObjectThatHoldsIt) {
    std::string many;
    for (int key = 0; key < 200; ++key) {
        // Each member ends with a comma, so whatever follows this text must add at least one more
        // member for the JSON to be valid.
        many += "\"k" + std::to_string(key) + "\":" + std::to_string(key) + ",";
    }
    const std::string nested = R"({"a":[[1,[]],{"k":[3,{}]},4],"b":{"c":{"d":[[]]},"e":5},"f":[{"g":1},{"g":2}]})";
    EXPECT_EQ(Json::Parse(nested).Dump(), nested);
    const Json large = Json::Parse("[{" + many + "\"k3\":\"again\",\"k150\":\"and again\"},[7]]");
    // There are 202 members written, and the two repeated keys replace earlier values, which
    // leaves 200.
    ASSERT_EQ(large[0].Size(), 200u);
    EXPECT_EQ(large[0]["k3"].AsString(), "again");
    EXPECT_EQ(large[0]["k150"].AsString(), "and again");
    EXPECT_EQ(large[0]["k199"].AsInt(), 199);
    // The last place still belongs to k199, so the repeated keys were not appended after it.
    EXPECT_EQ(large[0].Members()[199].first, "k199");
    EXPECT_EQ(large[1].Dump(), "[7]");
    // One early and one late key are repeated, so that both are found however the keys are looked
    // up as the object grows.
    EXPECT_EQ(ErrorOf("[[0],{" + many + "\"k3\":1}]"), "cart.json: the key \"k3\" is given twice");
    EXPECT_EQ(ErrorOf("[[0],{" + many + "\"k150\":1}]"), "cart.json: the key \"k150\" is given twice");
}

// Texts read the same whether or not they hold what the quick way of reading them leaves to the slower one: escapes,
// text past ASCII, numbers at the edges of their kinds, a byte order mark, and a NUL after the value.
TEST(JsonTest, ReadsEveryFormOfStringAndNumber) {
    using namespace std::string_literals;
    // The text is a std::string rather than a pointer, because the last case holds a NUL that a
    // pointer would take for the end.
    const struct {
        std::string text;
        std::string dumped;
    } cases[] = {
        {R"(["a\"b\\c\/d\b\f\n\r\t", "\u00e9\u20AC\ud83d\ude00", "\u0000x", "é€😀"])",
         "[\"a\\\"b\\\\c/d\\b\\f\\n\\r\\t\",\"é€😀\",\"\\u0000x\",\"é€😀\"]"},
        {R"({"k":  [ 0, -0, -0.0, 1E2, 2.5e-3, 9223372036854775807, -9223372036854775808 ] })",
         R"({"k":[0,0,-0.0,100.0,0.0025,9223372036854775807,-9223372036854775808]})"},
        {"[9223372036854775808, 18446744073709551616, -9223372036854775809, 1e-400]",
         "[9.223372036854776e+18,1.8446744073709552e+19,-9.223372036854776e+18,0.0]"},
        {"\xEF\xBB\xBF[true, false, null]", "[true,false,null]"},
        {"{\"a\":1}\0ignored"s, R"({"a":1})"},
    };
    for (const auto& [text, dumped] : cases) {
        EXPECT_EQ(Json::Parse(text).Dump(), dumped) << text;
    }
    // The largest signed 64-bit number stays an integer, and the next one up becomes a real.
    EXPECT_TRUE(Json::Parse("[9223372036854775807]")[0].IsInteger());
    EXPECT_TRUE(Json::Parse("[9223372036854775808]")[0].IsReal());
    EXPECT_TRUE(Json::Parse("1.0").IsReal());
    // These texts hold broken escapes, lone surrogates, UTF-8 that is cut short, overlong or past
    // U+10FFFF, numbers in forms JSON lacks or too large for a double, and misplaced or missing
    // punctuation.
    const std::string refused[] = {
        R"("\x")",
        R"("\u12")",
        R"("\u12g4")",
        R"("\ud83d")",
        R"("\ud83dx")",
        R"("\ude00")",
        "\"\xC3\"",
        "\"\xC0\xAF\"",
        "\"\xE0\x80\x80\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\x01\"",
        "\"abc",
        "01",
        "1.",
        "1e+",
        "-",
        ".5",
        "+1",
        "1e400",
        "[1,]",
        "{\"a\":1,}",
        "{\"a\"}",
        "[1 2]",
        "tru",
        "nul",
        "truex",
        "\xEF[1]",
        "[1]\x01",
        "{\"a\":1}}",
    };
    // Both ways of parsing must refuse each text, so the leniency of authored files reaches no
    // further than comments.
    for (const std::string& text : refused) {
        EXPECT_FALSE(Json::TryParse(text)) << text;
        EXPECT_NE(ErrorOf(text), "") << text;
    }
}

TEST(JsonTest, RefusesBrokenAndTooDeepText) {
    // On the second line two spaces, the quoted key, the colon and a space fill columns 1 to 7, so
    // the question mark stands in column 8.
    EXPECT_TRUE(ErrorOf("{\n  \"a\": ?\n}").starts_with("cart.json: parse error at line 2, column 8"));
    // The hundred thousand open brackets must end in an ordinary refusal, not in a stack that runs
    // out.
    for (const std::string& text : {std::string(), std::string("{} x"), std::string(100000, '[')}) {
        EXPECT_FALSE(Json::TryParse(text));
    }
}

TEST(JsonTest, CountsOneMembersItemsOnlyAsFarAsTheOnePastTheMost) {
    const struct {
        std::string_view text;
        bool tooMany;
    } cases[] = {
        {R"({"ops": [1, {"a": [1, 2, 3]}, [4, 5]]})", false},
        {R"({"ops": [1, {"a": 1}, [2], "x"]})", true},
        {R"({"other": [1, 2, 3, 4], "ops": {"a": 1, "b": 2, "c": 3, "d": 4}})", false},
        {R"({"nested": {"ops": [1, 2, 3, 4]}})", false},
        {R"({"ops": [1, 2, 3, 4, )", true},
        {R"({"ops": [1, 2, ?, 4]})", false},
        {R"([[1, 2, 3, 4]])", false},
    };
    for (const auto& [text, tooMany] : cases) {
        // With a limit of 3 the answer is known at the fourth item, so the cut-off text still
        // gives true. The one with the question mark breaks before that and gives false. Only an
        // array directly under the outer object's "ops" counts, not nested items or an object's
        // members.
        EXPECT_EQ(JsonScan::HasMoreItemsThan(text, "ops", 3), tooMany) << text;
    }
}
