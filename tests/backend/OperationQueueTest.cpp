/*
 * Saves queues of client operations as text, restores them, and checks that kinds, contents and
 * order survive. A second test starts from handwritten text with a missing list and an unknown
 * kind.
 */
#include "backend/operations/OperationQueue.h"

#include <gtest/gtest.h>

#include "backend/operations/InventoryOperations.h"
#include "engine/reflect/Serialize.h"

using namespace ClientOperations;

namespace {

TEST(OperationQueueTest, ComesBackWholeAndInOrder) {
    const OperationQueue queue = {
        std::make_shared<VideoRewardOperation>(VideoAdChestType::Lose, 1),
        // A kind without a list of its own.
        std::make_shared<FreeShopProductClaimOperation>("daily"),
        std::make_shared<InventoryWithdrawOperation>(ItemType::Currency, 30, "HardCoin"),
        std::make_shared<VideoRewardOperation>(VideoAdChestType::Win, 2),
    };
    // Ids run from 8 to 11 in queue order. The two video rewards stand first and last, so grouping
    // by kind alone would lose the order, and the equal timestamps cannot restore it.
    int id = 8;
    for (const auto& operation : queue) {
        operation->opID = id++;
        // Too large for 32 bits, so a narrowed timestamp would show.
        operation->timestamp = 1'798'000'000'001;
    }

    const OperationQueue restored = RestoreQueue(SaveQueue(queue));
    ASSERT_EQ(restored.size(), queue.size());
    for (std::size_t index = 0; index < queue.size(); ++index) {
        EXPECT_EQ(ToJsonText(restored[index]), ToJsonText(queue[index]));
    }
    EXPECT_EQ(dynamic_cast<VideoRewardOperation&>(*restored[0]).chestType, "LOSE_CHEST");
}

TEST(OperationQueueTest, LoadsASaveThatLacksListsAndSkipsUnknownKinds) {
    const OperationQueue restored = RestoreQueue(
        R"({"m_claimBrewerRewardOperations": [{"type": "ClaimBrewerReward", "rewardId": "a"}, {"type": "Teleport"}]})");
    // The unknown entry is dropped without costing its neighbour.
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(dynamic_cast<ClaimBrewerRewardOperation&>(*restored[0]).rewardId, "a");
}

} // namespace
