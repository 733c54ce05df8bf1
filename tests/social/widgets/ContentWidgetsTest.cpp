/*
 * Checks that the small widgets inside a chat row draw what the row is given and redraw when it
 * changes. A JSON template builds a row with nick, words, level, medals and time beneath it, Write
 * feeds it a member and a message through Setup, and the expectations then read labels and
 * visibility by path. Frames must run between a change and its check. The last test shows widgets
 * with no row above them.
 */
#include <gtest/gtest.h>

#include "backend/responses/ChatMessages.h"
#include "backend/responses/TeamRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/text/Label.h"
#include "social/chat/ChatMessageRow.h"
#include "support/UITest.h"

namespace {

// In milliseconds, the unit of Time::UtcMilliseconds, so that ages can be written as 23 * Hour.
constexpr std::int64_t Hour = 3'600'000;

// A chat row with one widget of each kind, as a screen would hold them.
constexpr const char* Row = R"({
    "rect": [900, 200], "ChatMessageRow": {},
    "/Nick": {"rect": [300, 40], "Label": {}, "PlayerNick": {}},
    "/Words": {"rect": [300, 40], "Label": {}, "PlayerChatMessage": {}},
    "/Level": {"rect": [40, 40], "PlayerLevel": {}, "/Back": {"rect": "fill", "Image": {}}, "/Text": {"rect": "fill", "Label": {}}},
    "/Medals": {
        "rect": [300, 40], "RowLayout": {},
        "UIPlayerMedalsContainer": {"GoldMedalContainer": "Gold", "SilverMedalContainer": "Silver", "BronzeMedalContainer": "Bronze",
                                    "goldMedalsAmount": "Gold/Count", "silverMedalsAmount": "Silver/Count", "bronzeMedalsAmount": "Bronze/Count",
                                    "showZero": SHOW_ZERO},
        "/Gold": {"rect": [60, 40], "/Count": {"rect": "fill", "Label": {}}},
        "/Silver": {"rect": [60, 40], "/Count": {"rect": "fill", "Label": {}}},
        "/Bronze": {"rect": [60, 40], "/Count": {"rect": "fill", "Label": {}}}
    },
    "/Time": {"rect": [200, 40], "PlayerChatTime": {"hoursMinutes": "HoursMinutes", "days": "Days"},
              "/HoursMinutes": {"rect": "fill", "LocalizedRichText": {}}, "/Days": {"rect": "fill", "LocalizedRichText": {}}}
})";

class ContentWidgetsTest : public UITest {
protected:
    Ref<ChatMessageRow> ShowRow(bool showZero = false) {
        std::string text = Row;
        // SHOW_ZERO is a bare token, so the template is not valid JSON until this replaces it. The
        // 9 is the token's length and must change with it; if the token were not found, replace
        // would throw.
        text.replace(text.find("SHOW_ZERO"), 9, showZero ? "true" : "false");
        return Show(text)->GetComponent<ChatMessageRow>();
    }

    // A positive age puts the message in the past and a negative one in the future: -25 * Hour
    // gives a timestamp 90,000,000 ms after now. The row gets the member as a plain pointer, so
    // tests keep the member in a local that outlives the checks.
    void Write(const Ref<ChatMessageRow>& row, const Member* member, std::int64_t age) {
        ChatMessage message;
        message.Nick = "Fern";
        message.Message = "Aim low";
        message.Timestamp = Time::UtcMilliseconds() - age;
        row->Setup(member, message, {}, {});
        RunFrames();
    }

    bool Shown(const std::string& path) const { return At(path)->GetSceneObject()->IsActive(); }
    std::string TextOf(const std::string& path) const { return At<Label>(path)->Text(); }
};

TEST_F(ContentWidgetsTest, EachWidgetDrawsItsPartOfTheRowAndRedrawsWhenTheRowChanges) {
    const Ref<ChatMessageRow> row = ShowRow();
    // Nothing is known yet: no level, no medals, no time.
    EXPECT_FALSE(At<Label>("Level/Text")->IsEnabled());
    EXPECT_FALSE(Shown("Medals/Gold") || Shown("Medals/Silver") || Shown("Medals/Bronze"));
    EXPECT_FALSE(Shown("Time/HoursMinutes") || Shown("Time/Days"));

    // Medals are given by lower-case colour name. Silver and bronze have no entry here, which
    // counts as having none, so those two stay hidden.
    Member fern{.name = "Fern", .playerLevel = 7, .medals = {{"gold", 2}}};
    // The ages of 23 and 25 hours lie on either side of one day, so the pair of writes shows the
    // switch from HoursMinutes to Days.
    Write(row, &fern, 23 * Hour);
    EXPECT_EQ(TextOf("Nick"), "Fern");
    EXPECT_EQ(TextOf("Words"), "Aim low");
    EXPECT_TRUE(At<Label>("Level/Text")->IsEnabled());
    EXPECT_EQ(TextOf("Level/Text"), "7");
    EXPECT_TRUE(Shown("Medals/Gold"));
    // Medal counts are padded to two digits, so 2 reads "02" while the 12 further down is
    // unchanged. The level is not padded.
    EXPECT_EQ(TextOf("Medals/Gold/Count"), "02");
    EXPECT_FALSE(Shown("Medals/Silver") || Shown("Medals/Bronze"));
    EXPECT_TRUE(Shown("Time/HoursMinutes"));
    EXPECT_FALSE(Shown("Time/Days"));

    // Used again for a member with other medals, the row shows those.
    Member moss{.name = "Moss", .playerLevel = 3, .medals = {{"silver", 1}, {"bronze", 12}}};
    Write(row, &moss, 25 * Hour);
    EXPECT_EQ(TextOf("Level/Text"), "3");
    EXPECT_FALSE(Shown("Medals/Gold"));
    EXPECT_EQ(TextOf("Medals/Silver/Count"), "01");
    EXPECT_EQ(TextOf("Medals/Bronze/Count"), "12");
    EXPECT_TRUE(Shown("Time/Days"));
    EXPECT_FALSE(Shown("Time/HoursMinutes"));

    // A member without medals hides them all; one more than a day ahead of the clock shows no time.
    Member wren{.name = "Wren", .playerLevel = 2};
    Write(row, &wren, -25 * Hour);
    EXPECT_FALSE(Shown("Medals/Gold") || Shown("Medals/Silver") || Shown("Medals/Bronze"));
    EXPECT_FALSE(Shown("Time/HoursMinutes") || Shown("Time/Days"));

    // Changes the words alone, without another Setup, so the label has to follow the row's own
    // change.
    row->SetMessageContent("Aim high");
    RunFrames();
    EXPECT_EQ(TextOf("Words"), "Aim high");
}

TEST_F(ContentWidgetsTest, WithShowZeroEveryColourShowsEvenAtNone) {
    const Ref<ChatMessageRow> row = ShowRow(true);
    // With no medals at all, the "00" on each colour can come from nothing but showZero.
    Member wren{.name = "Wren", .playerLevel = 2};
    Write(row, &wren, Hour);
    for (const char* colour : {"Gold", "Silver", "Bronze"}) {
        EXPECT_TRUE(Shown(std::string("Medals/") + colour)) << colour;
        EXPECT_EQ(TextOf(std::string("Medals/") + colour + "/Count"), "00") << colour;
    }
}

TEST_F(ContentWidgetsTest, AWidgetOutsideAnyProviderSaysWhichItLacks) {
    Show(R"({"rect": [300, 40], "Label": {}, "PlayerNick": {}})");
    // Taking the errors also empties the list, so the expected one does not fail the test and the
    // last check sees just what the second Show logged.
    const std::vector<std::string> errors = TakeErrors();
    // An assertion that stops the test, since errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Could not find content provider IPlayerNick in object"), std::string::npos) << errors[0];

    // A level widget without one simply shows nothing.
    Show(R"({"rect": [40, 40], "PlayerLevel": {}, "/Text": {"rect": "fill", "Label": {}}})");
    // The level widget is the root here, so its label is at "Text" and not "Level/Text".
    EXPECT_FALSE(At<Label>("Text")->IsEnabled());
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
