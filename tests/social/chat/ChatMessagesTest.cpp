/*
 * Checks the chat's messages, the team records and the cleaning of typed text on values built in
 * place, with no game running. Frames of JSON go through MessageManager::DeserializeMessage and
 * are then looked at as the class they should have become, or must throw with a telling error.
 * Requests go the other way: they are serialized, parsed again and compared as JSON. The last
 * tests call the records' own methods and ChatInputBoxPopup::Clean directly.
 */
#include "backend/responses/ChatMessages.h"

#include <gtest/gtest.h>

#include "backend/responses/TeamRecords.h"
#include "engine/base/Json.h"
#include "engine/base/Utf8.h"
#include "social/chat/ChatInputBoxPopup.h"
#include "social/chat/MessageManager.h"

namespace {

// Reads a frame and casts the result to the kind that the test expects. Another kind fails the
// expectation with the frame's text but still returns null. A frame that is refused throws from
// here.
template <class T>
std::shared_ptr<T> Read(const std::string& text) {
    auto message = std::dynamic_pointer_cast<T>(MessageManager::DeserializeMessage(text));
    EXPECT_TRUE(message) << text;
    return message;
}

TEST(ChatMessagesTest, FramesBecomeMessagesOfTheirKindWhetherTheTypeIsANameOrANumber) {
    const auto status = Read<Chat::RequestStatus>(R"({"id":5,"type":6,"time":1,"requestId":3,"status":2})");
    EXPECT_EQ(status->RequestId, 3);
    EXPECT_EQ(status->Status, Chat::Status::Ok);

    const auto text = Read<ChatMessage>(
        R"({"id":7,"type":"ChatMessage","time":9,"tag":"AB","nick":"Pip","avatar":4,"message":"<b>hi</b>"})");
    // The time, 9, is not part of the text, an empty part stands between the avatar and the
    // message, and the tags in the message are kept.
    EXPECT_EQ(text->ToString(), "7:AB:Pip:4::<b>hi</b>");

    const auto donation = Read<Chat::LifeRequestMessage>(
        R"({"id":8,"type":8,"time":9,"tag":"CD","nick":"Ada","avatar":2,"livesRequestId":"r1","created":5})");
    // Type 8 is read through Chat::LifeRequestMessage, yet the object made is a LifeDonateMessage.
    EXPECT_TRUE(std::dynamic_pointer_cast<LifeDonateMessage>(donation));
    EXPECT_EQ(donation->RequestId, "r1");

    const auto list =
        Read<ChatMessageList>(R"({"id":9,"type":4,"time":9,"messages":[{"id":1,"type":1,"time":2,"message":"a"},)"
                              R"({"id":2,"type":"ChatStatusMessage","time":3,"tag":"X","status":"JoinTeam"}]})");
    ASSERT_EQ(list->Messages.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<ChatStatusMessage>(list->Messages[1])->Status,
              ChatStatusMessage::ChatStatus::JoinTeam);
    // A list without its "messages" key reads as an empty one, not as an error.
    EXPECT_TRUE(Read<ChatMessageList>(R"({"id":9,"type":4,"time":9})")->Messages.empty());

    const auto users = Read<ChatUserList>(R"({"id":1,"type":3,"time":1,"users":[{"tag":"A","avatar":3}]})");
    ASSERT_EQ(users->Users.size(), 1u);
    EXPECT_EQ(users->Users[0].Avatar, 3);
}

TEST(ChatMessagesTest, WhatIsNoMessageOfAKnownKindIsRefused) {
    struct Case {
        const char* frame;
        const char* error;
    };
    for (const Case& test : {
             // Type 0 is refused by its name, Unknown, while 9 has no name to tell and is reported
             // as out of range. Type 6 is fine on its own, as the test above shows, but not inside
             // a list.
             Case{R"({"id":1,"type":0,"time":1})", "Invalid message type: Unknown"},
             Case{R"({"id":1,"type":9,"time":1})", "out of range"},
             Case{R"({"id":1,"type":4,"time":1,"messages":[{"id":2,"type":6,"time":1}]})",
                  "Invalid message type to convert: RequestStatus"},
             Case{R"({"id":1,"type":4,"time":1,"messages":[{"id":2,"type":4,"time":1,"messages":[]}]})",
                  "A message list inside a message list"},
             Case{R"(not json)", "Message could not be deserialized: \"not json\""},
         }) {
        try {
            MessageManager::DeserializeMessage(test.frame);
            ADD_FAILURE() << test.frame;
        } catch (const std::exception& error) {
            // The expected words may stand anywhere in the error, so text around them can change
            // freely.
            EXPECT_NE(std::string(error.what()).find(test.error), std::string::npos) << error.what();
        }
    }
}

TEST(ChatMessagesTest, RequestsAreWrittenWithTheirTypeByName) {
    ChatInitializationRequest start("token");
    start.requestId = 1;
    EXPECT_EQ(Json::Parse(start.Serialize()),
              Json::Parse(R"({"type":"StartChat","requestId":1,"chatToken":"token","messageCount":10})"));
    EXPECT_EQ(Json::Parse(ChatMessageListRequest(70, 99).Serialize())["beginId"].AsInt(), 70);
}

TEST(TeamRecordsTest, MembersSortByLevelThenHelpsAndLifeRequestsCountEachHelperOnce) {
    std::vector<Member> members{{.playerTag = "a", .sagaLevel = 80, .livesSent = 9},
                                {.playerTag = "b", .sagaLevel = 120, .livesSent = 2, .role = Role::member},
                                {.playerTag = "c", .sagaLevel = 80, .livesSent = 12, .role = Role::member}};
    // The comparer gives a number, negative when the first member goes ahead, so it is turned into
    // the bool that sort needs. Level 120 puts b first; a and c tie at 80, and 12 lives sent put c
    // before a's 9.
    std::ranges::sort(
        members, [](const Member& a, const Member& b) { return Member::MemberAscendingSagaHelpsComparer(a, b) < 0; });
    EXPECT_EQ(members[0].playerTag, "b");
    EXPECT_EQ(members[1].playerTag, "c");

    // The index counts in the sorted list b, c, a, so 2 is a. No role was given to a, and it
    // counts as the leader by default.
    Teams::Team team{.tag = "T", .playerIndex = 2, .members = members};
    EXPECT_EQ(team.LocalPlayer()->playerTag, "a");
    EXPECT_TRUE(team.LocalPlayerIsLeader());
    EXPECT_EQ(team.FindLeader()->playerTag, "a");
    EXPECT_EQ(team.GetWeeklyHelpsSum(), 23);
    // One past the last of three members: no player is found, and nothing is read beyond the list.
    team.playerIndex = 3;
    EXPECT_FALSE(team.LocalPlayer());

    LifeDonateMessage donation;
    donation.Tag = "c";
    LifeRequest request;
    request.AddDonate(donation);
    request.AddDonate(donation);
    EXPECT_EQ(request.senderTags.size(), 1u);
    EXPECT_TRUE(request.HasHelped("c"));
}

} // namespace

namespace {

TEST(ChatInputTest, ATextIsCutToItsLengthAndThenLosesItsTags) {
    EXPECT_EQ(ChatInputBoxPopup::Clean("a <b>bold</b> word"), "a bold word");
    EXPECT_EQ(ChatInputBoxPopup::Clean("3 < 4"), "3 < 4");
    EXPECT_EQ(ChatInputBoxPopup::Clean(std::string(160, 'x')).size(), 150u);
    // Counted as the field's counter counts: a letter beyond the plane of the others takes two, and is not split.
    std::string faces;
    for (int index = 0; index < 80; ++index)
        faces += "\U0001F600";
    // Each face takes two units, so 80 of them make 160 and the cut leaves 75 whole ones.
    EXPECT_EQ(Utf8::Utf16Length(ChatInputBoxPopup::Clean(faces)), 150u);
    // The x and 74 faces make 149 units; the next face would end at 151, so it is dropped whole.
    EXPECT_EQ(Utf8::Utf16Length(ChatInputBoxPopup::Clean("x" + faces)), 149u);
    // The tag that the cut splits stays as text.
    EXPECT_EQ(ChatInputBoxPopup::Clean(std::string(148, 'x') + "<b>yz</b>"), std::string(148, 'x') + "<b");
}

} // namespace
