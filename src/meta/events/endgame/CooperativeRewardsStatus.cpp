/*
 * Records claims by reward index, one flag for each reward of one event.
 */
#include "meta/events/endgame/CooperativeRewardsStatus.h"

#include "engine/reflect/Describe.h"

DESCRIBE(CooperativeRewardsStatus) {
    FIELDS(m_eventId, m_status);
}

void CooperativeRewardsStatus::Reset(std::string eventId, std::size_t rewardCount) {
    m_eventId = std::move(eventId);
    m_status.assign(rewardCount, false);
}

void CooperativeRewardsStatus::SetClaimed(std::size_t index) {
    // Past the end nothing is stored.
    if (index < m_status.size()) m_status[index] = true;
}
