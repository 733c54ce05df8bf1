/*
 * Chooses the title and message for a purchase response by its status, and gives nothing for a
 * status that has no case of its own.
 */
#include "meta/shop/PurchaseResultTexts.h"

#include "engine/reflect/Describe.h"

DESCRIBE(PurchaseResultTexts) {
    FIELDS(m_canceledTitle, m_canceledMessage, m_failedTitle, m_failedMessage);
    FIELDS(m_pendingTitle, m_pendingMessage, m_waitingTitle, m_waitingMessage);
}

std::optional<PurchaseResultTexts::Texts> PurchaseResultTexts::TextsFor(const PurchaseResponse& response) const {
    // A response without info is judged by its flag alone: with `purchaseCompleted` true it gets
    // the waiting texts, with false the failed ones.
    const PurchaseStatus withoutInfo = response.purchaseCompleted ? PurchaseStatus::Waiting : PurchaseStatus::Failed;
    switch (response.info ? response.info->status : withoutInfo) {
        case PurchaseStatus::Failed:
        case PurchaseStatus::Unavailable: return Texts{m_failedTitle, m_failedMessage};
        case PurchaseStatus::Canceled: return Texts{m_canceledTitle, m_canceledMessage};
        case PurchaseStatus::Pending: return Texts{m_pendingTitle, m_pendingMessage};
        case PurchaseStatus::Waiting: return Texts{m_waitingTitle, m_waitingMessage};
        default: return std::nullopt;
    }
}
