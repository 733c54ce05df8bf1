/*
 * Holds the requests to the server about inbox messages and reported players. They inherit the
 * base's Apply, which just returns Succeed, so their whole content is the recorded data. Default
 * arguments let each be built empty, as the table in OperationQueue.cpp needs.
 */
#pragma once

#include "backend/operations/OperationBase.h"

#include <vector>

// These change nothing locally.
namespace ClientOperations {

struct ConsumeInboxMessageOperation : OperationBase {
    DESCRIBED(ConsumeInboxMessageOperation, OperationBase)

    explicit ConsumeInboxMessageOperation(std::string messageId = {})
        : OperationBase("ConsumeInboxMessage"), messageId(std::move(messageId)) {}

    // One message is consumed once, whichever operation asks.
    bool IsEqualTo(const OperationBase& other) const override {
        // The ids are left out, unlike in the base: operations 4 and 9 that consume the same
        // message are equal. Another kind of operation makes the cast null and is unequal.
        const auto* consume = dynamic_cast<const ConsumeInboxMessageOperation*>(&other);
        return consume && consume->messageId == messageId;
    }

    std::string messageId;
};

// Claims the rewards of player messages that have expired.
struct ClaimInboxRewardOperation : OperationBase {
    DESCRIBED(ClaimInboxRewardOperation, OperationBase)

    explicit ClaimInboxRewardOperation(std::vector<std::string> ids = {})
        : OperationBase("ClaimInboxRewards"), ids(std::move(ids)) {}

    // Not part of the comparison: IsEqualTo is the base's, which looks at `opID` and `action`.
    std::vector<std::string> ids;
};

struct ReportPlayerOperation : OperationBase {
    DESCRIBED(ReportPlayerOperation, OperationBase)

    explicit ReportPlayerOperation(std::string playerId = {}, std::vector<std::string> reasons = {},
                                   std::string comments = {})
        : OperationBase("ReportPlayer"),
          reportedPlayerId(std::move(playerId)),
          reasons(std::move(reasons)),
          comments(std::move(comments)) {}

    std::string reportedPlayerId;
    std::vector<std::string> reasons;
    std::string comments;
};

} // namespace ClientOperations
