/*
 * Posts six messages of three types and checks that the mailbox hands them out by priority,
 * whatever the order of posting, and keeps one of each set of equals.
 */
#include "services/mailbox/InternalMailbox.h"

#include "services/mailbox/Messages.h"
#include "support/EngineTest.h"

namespace {

TEST(InternalMailboxTest, OrdersByPriorityAndDropsEqualMessages) {
    InternalMailbox mailbox;
    mailbox.Post<StarChestUpdateMessage>();
    mailbox.Post<VideoAdChestMessage>(VideoAdChestType::Win);
    mailbox.Post<FreeGiftCheckMessage>();
    mailbox.Post<StarChestUpdateMessage>();
    mailbox.Post<VideoAdChestMessage>(VideoAdChestType::Lose);
    mailbox.Post<VideoAdChestMessage>(VideoAdChestType::Win);

    const auto& messages = mailbox.GetMessages();
    // The second star chest update and the second Win are dropped, so six posts leave four; Lose
    // stays, for its chest type makes it unequal to Win.
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_TRUE(messages[0]->Equals(FreeGiftCheckMessage()));
    EXPECT_TRUE(messages[1]->Equals(StarChestUpdateMessage()));
    EXPECT_TRUE(messages[2]->Equals(VideoAdChestMessage(VideoAdChestType::Win)));
}

} // namespace
