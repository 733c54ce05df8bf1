/*
 * Lists for reflection the fields that the inbox and player report operations add to the base.
 */
#include "backend/operations/SocialOperations.h"

#include "engine/reflect/Describe.h"

namespace ClientOperations {

DESCRIBE(ConsumeInboxMessageOperation) {
    FIELDS(messageId);
}

DESCRIBE(ClaimInboxRewardOperation) {
    FIELDS(ids);
}

DESCRIBE(ReportPlayerOperation) {
    FIELDS(reportedPlayerId, reasons, comments);
}

} // namespace ClientOperations
