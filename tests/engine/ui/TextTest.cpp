/*
 * Checks text on its way from markup to the screen: tags are parsed into styles, characters are
 * shaped into glyphs by a font and its fallbacks, glyphs are placed on lines, and labels draw
 * them. The fixture's Lines turns a layout back into a string, so that breaks and reading
 * direction can be compared as text. Other tests ask a Label for its boxes, links and font size,
 * or count lit pixels of a captured screen. The last one feeds random mixtures of awkward pieces
 * through the whole path.
 */
#include <cmath>
#include <random>

#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/render/Graphics.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/TextLayout.h"
#include "support/UITest.h"

namespace {

class TextTest : public UITest {
protected:
    // Repeated loads have to give the same font: tests set fallbacks on one result and then shape
    // with another.
    static Ref<Font> Body() { return AssetLibrary::Load<Font>("BodyFont"); }
    static ShapedText Shape(const std::string& text, bool rightToLeft = false) {
        return ShapedText::Shape(Markup::Parse(text), {Body()->AllFaces(), {}, rightToLeft, {}});
    }

    // Each line from left to right.
    static std::string Lines(const std::string& text, float width, bool rightToLeft = false) {
        // Glyphs come in the order in which they stand on the line, and each leads back to its
        // source character by index. One bar is added for each line passed since the last glyph,
        // so an empty line shows as two bars. Line numbers must not fall from glyph to glyph,
        // since the difference is cast to an unsigned size.
        const ShapedText shaped = Shape(text, rightToLeft);
        std::string lines;
        int line = 0;
        for (const PlacedGlyph& glyph : TextLayout::Place(shaped, {.size = {width, 1000}, .fontSize = 10}).glyphs) {
            lines.append(size_t(glyph.line - std::exchange(line, glyph.line)), '|');
            Utf8::Append(lines, shaped.text.characters[glyph.shaped.character]);
        }
        return lines;
    }
};

TEST(MarkupTest, WhatIsNotATagIsShown) {
    // What cannot be read as a tag stays as typed, a lone closing tag vanishes, and each of the
    // two broken bytes becomes one replacement character. Escaped text has to survive even when it
    // holds the tag that would end the escape.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a</b><color=#F00>b<i>c</color>d", "abcd"},
        {"1 < 2 <b>and</b> <3 <nonsense> <color=no>", "1 < 2 and <3 <nonsense> <color=no>"},
        {"<size=>a<b", "<size=>a<b"},
        {"</b>a<br>b<noparse><i>", "a\nb<i>"},
        {"a\xFF\xC3<b>b", "a\uFFFD\uFFFDb"},
        {Markup::Escape("</noparse><b>x"), "</noparse><b>x"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Markup::Strip(text), shown);
    }

    // The tags cross: closing the colour must leave the bold that was opened inside it, so "b" is
    // red and bold and "c" is bold alone.
    const StyledText crossed = Markup::Parse("<color=#F00>a<b>b</color>c<sprite index=16><sprite name=\"Check\">");
    EXPECT_TRUE(crossed.styles[1].color == Color::Red && crossed.styles[1].bold);
    EXPECT_TRUE(!crossed.styles[2].color && crossed.styles[2].bold);
    EXPECT_EQ(crossed.sprites.at(0).index, 16);
    EXPECT_EQ(crossed.sprites.at(1).name, "Check");
}

TEST_F(TextTest, LinesBreakAndRunTheRightWay) {
    EXPECT_EQ(Lines("one two three\n\nfour", 50), "one two|three||four");
    // A word wider than the line is split where it is full.
    EXPECT_EQ(Lines("mmmmm", 20), "mm|mm|m");
    // Three characters would fit, but the full stop may not begin a line, so the one before it
    // goes down too.
    EXPECT_EQ(Lines("あいう。え", 30), "あい|う。え");
    EXPECT_EQ(Lines("سل<b>م</b> 12 ab", 500), "ab 12 ملس");
    // Lines are broken in reading order first and each is turned round afterwards; the other way
    // about, the last word would come first.
    EXPECT_EQ(Lines("سلم لم", 22), "ملس|مل");
}

// Another player's name inside one of the game's sentences: neither a name that overrides the direction nor one in
// Arabic moves the sentence's own words, in a sentence of either direction.
TEST_F(TextTest, AnIsolatedNameLeavesTheSentenceAroundItInItsOrder) {
    // The isolating marks are placed as characters like the rest, so they are taken out before the
    // comparison.
    const auto shown = [](const std::string& text, float width = 1000) {
        std::u32string letters = Utf8::Decode(Lines(text, width));
        std::erase_if(letters, [](char32_t letter) { return letter == 0x2068 || letter == 0x2069; });
        return Utf8::Encode(letters);
    };
    // The override would turn the name into "admin"; it has to show as typed.
    EXPECT_EQ(shown(Markup::Isolate("\u202Enimda") + " joined the team"), "nimda joined the team");
    // The name brings its own end of isolation, which must not let the override behind it out into
    // the sentence.
    EXPECT_EQ(shown(Markup::Isolate("ab\u2069\u202Ecd") + " sent 3"), "abcd sent 3");
    EXPECT_EQ(shown(Markup::Isolate("سمير") + " 3 asks"), "ريمس 3 asks");
    EXPECT_EQ(shown("روح من " + Markup::Isolate("Bo 2") + " 5"), "5 Bo 2 نم حور");
    EXPECT_EQ(shown(Markup::Isolate("<b>x</b>") + "!"), "<b>x</b>!");
}

// A number's sign stands before it in a line read from the right too, alone or in a sentence, and a dash between two
// numbers stays between them.
TEST_F(TextTest, ASignReadsWithItsNumberFromTheRight) {
    const std::pair<std::string, std::string> cases[] = {
        {"-1", "-1"},
        {"+3 سلم", "ملس +3"},
        {"سلم -1", "-1 ملس"},
        {"3-5 سلم", "ملس 3-5"},
    };
    for (const auto& [text, shown] : cases) {
        // The direction is passed in because "-1" alone has no letter from which it could be told.
        EXPECT_EQ(Lines(text, 1000, true), shown) << text;
    }
    EXPECT_EQ(Lines("-1", 1000), "-1");
}

TEST_F(TextTest, ArabicJoinsAcrossTagsInAFallbackFace) {
    Body()->SetFallbacks({AssetLibrary::Load<Font>("ArabicFont")});
    const ShapedText plain = Shape("ممم");
    const ShapedText tagged = Shape("م<color=#F00>م</color>م");
    ASSERT_EQ(tagged.glyphs.size(), 3u);
    // The middle letter has to take the same joined form as in the untagged word, not the form it
    // has alone, and come from another face than a Latin letter.
    EXPECT_EQ(tagged.glyphs[1].id, plain.glyphs[1].id);
    EXPECT_NE(tagged.glyphs[1].id, Shape("م").glyphs[0].id);
    EXPECT_NE(tagged.glyphs[1].face, Shape("a").glyphs[0].face);
}

TEST_F(TextTest, FallbacksCanBeEditedAndMayFormALoop) {
    const Ref<Font> arabic = Font::FromFile("/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf");
    EXPECT_FALSE(arabic->HasCharacter(U'Ж'));
    // The two fonts now name each other. A character that neither has sends the search round the
    // loop, and it still has to end.
    arabic->SetFallbacks({Body()});
    Body()->SetFallbacks({arabic});
    EXPECT_TRUE(arabic->HasCharacter(U'Ж'));
    EXPECT_FALSE(arabic->HasCharacter(U'Ж', false));
    EXPECT_FALSE(arabic->HasCharacter(0x10FFFD));
    EXPECT_FALSE(Font::FromBytes("junk", "not a font"));
}

TEST_F(TextTest, ALabelShrinksRatherThanSplitAWord) {
    const Ref<Label> label =
        Show(R"({"rect": [200, 200], "Label": {"text": "Weiterspielen", "size": 40}})")->GetComponent<Label>();
    EXPECT_EQ(label->LineCount(), 1);
    EXPECT_LT(label->ShownFontSize(), 40);
    // Boxes are measured from the middle of the 200 wide rect, so the word must end at 100 at the
    // latest; past 90 shows that it shrank no more than it needed to.
    EXPECT_GT(label->GlyphBoxes().back().XMax(), 90);
    EXPECT_LE(label->GlyphBoxes().back().XMax(), 100);
}

TEST_F(TextTest, CentredLinesAreAboutEquallyLong) {
    const auto glyphsOnFirstLine = [this](const std::string& align) {
        const Ref<SceneObject> shown =
            Show(R"({"rect": [400, 0], "Label": {"text": "one one one one one one", "size": 36, "align": ")" + align +
                 "\"}}");
        const std::vector<Rect> boxes = shown->GetComponent<Label>()->GlyphBoxes();
        // Glyphs of one line share the same y, so those equal to the first box's are counted.
        // Spaces have boxes as well: three words of three letters and two spaces make 11.
        return std::ranges::count(boxes, boxes.front().y, &Rect::y);
    };
    EXPECT_EQ(glyphsOnFirstLine("center"), std::ssize(std::string("one one one")));
    EXPECT_GT(glyphsOnFirstLine("left"), glyphsOnFirstLine("center"));
}

TEST_F(TextTest, LinksAreFoundUnderThePointer) {
    const Ref<Label> label = Show(R"({"RichText": "Read the <link=\"terms\">terms</link>"})")->GetComponent<Label>();
    const Rect box = label->GetRect()->ScreenRect();
    EXPECT_EQ(label->LinkAt(box.PointAt({0.9f, 0.5f})), "terms");
    EXPECT_FALSE(label->LinkAt(box.PointAt({0.1f, 0.5f})));
}

TEST_F(TextTest, TheAtlasGrowsWithoutMovingGlyphs) {
    const FontFace& face = *Body()->AllFaces().front();
    GlyphAtlas atlas;
    // A copy, so that the last check compares with the place given before the pages were added.
    const GlyphAtlas::Entry first = atlas.Get(face, 5, 256, 0);
    for (uint32_t glyph = 6; glyph < 80; ++glyph) {
        atlas.Get(face, glyph, 256, 0.1f);
    }
    EXPECT_GT(atlas.PageCount(), 1);
    EXPECT_EQ(atlas.Get(face, 5, 256, 0).uv, first.uv);
}

// A letter that no font has yet is sought once; while it is, it keeps its place in the text unseen, and once the search
// has ended it shows as what was found, here as a box.
TEST_F(TextTest, ALetterBeingSoughtShowsNoBox) {
    constexpr char32_t Cherokee = 0x13A0;
    ASSERT_FALSE(Body()->HasCharacter(Cherokee));
    std::u32string asked;
    // Letters are appended, so a second request for the same one would show as a longer string.
    Font::SetMissingLettersHandler([&asked](const std::u32string& letters) { asked += letters; });
    const Ref<Label> label =
        Show(R"({"rect": [600, 200], "Label": {"text": "a", "size": 120, "color": "#FFFFFF", "align": "left"}})")
            ->GetComponent<Label>();
    // Counts bright pixels, which works because the label is white. It is aligned left, so the
    // first "a" stays where it was as text is added and the counts can be compared exactly.
    const auto ink = [this] {
        RunFrames();
        const Bitmap picture = Graphics::CaptureScreen();
        int lit = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                lit += picture.Pixel(x, y).r > 0.5f;
            }
        }
        return lit;
    };
    const int alone = ink();
    ASSERT_GT(alone, 0);

    std::string text = "a ";
    Utf8::Append(text, Cherokee);
    label->SetText(text);
    EXPECT_EQ(ink(), alone);
    label->SetText(text + "a");
    EXPECT_GT(ink(), alone);
    EXPECT_EQ(asked, std::u32string(1, Cherokee));

    label->SetText(text);
    // The search has ended without a font, so the same text now gains the ink of a box, with no
    // new request.
    Font::MissingLettersSought(asked);
    EXPECT_GT(ink(), alone);
    EXPECT_EQ(asked, std::u32string(1, Cherokee));
    // The handler is shared by the whole program and refers to a local string, so it must not
    // outlive this test.
    Font::SetMissingLettersHandler({});
}

// Whatever a player types or a server sends is shaped, laid out and drawn without harm: bytes that are no UTF-8,
// tags that never close, stray controls of direction, marks without a letter.
TEST_F(TextTest, AnyTextIsShapedLaidOutAndDrawn) {
    Body()->SetFallbacks({AssetLibrary::Load<Font>("ArabicFont")});
    const std::vector<std::string> pieces = Strings::Split(
        "<b>|</b>|<i>|<u>|<color=#F00>|</color>|<color=|<size=300%>|<size=-5>|<size=|"
        "<sprite name=icon-coin>|<link=a>|</link>|<br>|<noparse>|</noparse>|<|>|{0}|\xFF|\xC3|"
        "\xE2\x80|\xF0\x9F|\xED\xA0\x80|\xC0\x80|\xF4\x90\x80\x80|a|W| |\n|\t|1|(|)|\u0645|\u0644|"
        "\u0627|\u0651|\u064B|\u0301|\u202E|\u2067|\u2069|\u200D|\uFEFF|\u00A0|\u65E5|\U0001F600",
        "|");
    // The fixed seed gives the same rounds on each run, so a failure can be repeated.
    std::mt19937 random(5);
    const Ref<Label> label = Show(R"({"rect": [300, 120], "RichText": {"size": 30}})")->GetComponent<Label>();
    for (int round = 0; round < 1000; ++round) {
        std::string text;
        for (int piece = int(random() % 30); piece > 0; --piece) {
            text += pieces[random() % pieces.size()];
        }
        label->SetRich(random() % 4 != 0);
        label->SetRightToLeft(random() % 3 == 0);
        label->SetText(text);
        // Sizes start at 0, so empty rects are laid out too. Braces fix the order of the two
        // random calls.
        label->GetRect()->SetSize({float(random() % 400), float(random() % 200)});
        EXPECT_TRUE(Utf8::IsValid(label->ShownText())) << text;
        for (const Rect& box : label->GlyphBoxes()) {
            ASSERT_TRUE(std::isfinite(box.x) && std::isfinite(box.y) && box.width >= 0) << text;
        }
        // Indices run from -5 to 34, so some lie before the text and some may lie past its end.
        label->CaretAt(label->CaretPosition(int(random() % 40) - 5));
        label->LinkAt({960, 540});
        if (round % 50 == 0) {
            Graphics::CaptureScreen();
        }
    }
}

} // namespace
