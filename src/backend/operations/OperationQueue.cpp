/*
 * Converts operations between objects and JSON, one at a time or as a whole queue for the save
 * file. A single table, Kinds, ties each wire name to the list it is saved in and to the function
 * that reads it. Saving spreads the queue over those lists by kind, and restoring gathers them and
 * sorts by id. A new kind of operation needs an entry in the table, or ReadOperation returns null
 * for it and RestoreQueue drops it.
 */
#include "backend/operations/OperationQueue.h"

#include "backend/operations/EventOperations.h"
#include "backend/operations/InventoryOperations.h"
#include "backend/operations/LevelOperations.h"
#include "backend/operations/SocialOperations.h"
#include "backend/operations/UserDataOperations.h"
#include "engine/reflect/Serialize.h"

namespace ClientOperations {
namespace {

constexpr const char* OtherOperations = "m_otherOperations";

struct Kind {
    std::string wireName;
    const char* savedList;
    std::shared_ptr<OperationBase> (*read)(const Json&);
};

// Makes a default T just to read its wire name, so the name is written in one place, the
// operation's constructor. T therefore has to be default-constructible.
template <class T>
Kind KindOf(const char* savedList = OtherOperations) {
    return {T().action, savedList,
            [](const Json& json) -> std::shared_ptr<OperationBase> { return std::make_shared<T>(FromJson<T>(json)); }};
}

const std::vector<Kind>& Kinds() {
    // Built on the first call and not changed afterwards, so the pointers that FindKind returns
    // stay valid.
    static const std::vector<Kind> kinds = {
        KindOf<InventoryWithdrawOperation>("m_inventoryWithdrawOperations"),
        KindOf<InventoryDepositOperation>("m_inventoryDepositOperations"),
        KindOf<InventoryPurchaseOperation>("m_purchaseOperations"),
        KindOf<InventoryRefundOperation>("m_inventoryRefundOperations"),
        KindOf<SagaLevelCompleteOperation>("m_sagaLevelCompleteOperations"),
        KindOf<EndGameLevelOperation>("m_endGameLevelOperations"),
        KindOf<ClaimItemBundleOperation>("m_claimItemBundleOperations"),
        KindOf<UserDataSetOperation>("m_userDataSetOperations"),
        KindOf<VideoRewardOperation>("m_videoRewardOperations"),
        KindOf<ConsumeInboxMessageOperation>("m_consumeInBoxMessageOperations"),
        KindOf<ClaimBrewerRewardOperation>("m_claimBrewerRewardOperations"),
        KindOf<SLTLevelOperation>("m_sltLevelOperations"),
        KindOf<SLTJoinEventOperation>("m_sltJoinOperations"),
        KindOf<ReportPlayerOperation>("m_reportPlayerOperations"),
        KindOf<ClaimInboxRewardOperation>("m_claimInboxRewardsOperations"),
        KindOf<SeasonalOfferEventProgress>("m_seasonalOfferOperations"),
        KindOf<UserDataDeleteOperation>(),
        KindOf<JoinEndGameEventOperation>(),
        KindOf<CompleteEventOperation>(),
        KindOf<PurchaseShopEventRewardOperation>(),
        KindOf<ResetShopEventPurchasesOperation>(),
        KindOf<TeamVsTeamEventJoinOperation>(),
        KindOf<SetTeamOperation>(),
        KindOf<TeamEventRewardOperation>(),
        KindOf<TeamEventRoundConcludeOperation>(),
        KindOf<RaceEventJoinOperation>(),
        KindOf<RaceEventStartTierOperation>(),
        KindOf<RaceEventTierConcludeOperation>(),
        KindOf<FreeShopProductClaimOperation>(),
        KindOf<CheatOperation>(),
        KindOf<FacebookLikeReward>(),
    };
    return kinds;
}

const Kind* FindKind(const std::string& wireName) {
    const auto kind = std::ranges::find(Kinds(), wireName, &Kind::wireName);
    return kind == Kinds().end() ? nullptr : &*kind;
}

} // namespace

std::shared_ptr<OperationBase> ReadOperation(const Json& json) {
    const Kind* kind = FindKind(json["type"].StringOr(""));
    return kind ? kind->read(json) : nullptr;
}

std::string SaveQueue(const OperationQueue& queue) {
    Json lists = Json::Object();
    for (const Kind& kind : Kinds()) {
        // Many kinds share the list of others, which is set anew for each of them. This loop must
        // therefore end before the first operation is added, or it would wipe some out.
        lists.Set(kind.savedList, Json::Array());
    }
    for (const auto& operation : queue) {
        const Kind* kind = FindKind(operation->action);
        // An operation whose kind is not in the table goes into the shared list.
        lists[kind ? kind->savedList : OtherOperations].Add(ToJson(operation));
    }
    return lists.Dump();
}

OperationQueue RestoreQueue(const std::string& text) {
    const Json lists = Json::Parse(text);
    OperationQueue queue;
    // The list names are not looked at: each operation's own "type" decides how it is read, so it
    // may stand in any list.
    for (const auto& [name, list] : lists.Members()) {
        for (const Json& saved : list.Items()) {
            if (auto operation = ReadOperation(saved)) queue.push_back(std::move(operation));
        }
    }
    // Saving by kind breaks up the order. Ids 1 and 3 of one kind and 2 of another come back as 1,
    // 3, 2 and are sorted to 1, 2, 3. OperationRequest relies on this order when it sends the
    // oldest first.
    std::ranges::stable_sort(queue, {}, [](const auto& operation) { return operation->opID; });
    return queue;
}

} // namespace ClientOperations
