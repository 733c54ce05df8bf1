#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Described.h"

// Which of one event's co-operative rewards the player has watched the meter pass.
class CooperativeRewardsStatus {
    DESCRIBED(CooperativeRewardsStatus)

public:
    const std::string& EventId() const { return m_eventId; }
    bool Initialized() const { return !m_eventId.empty(); }
    void Reset(std::string eventId, std::size_t rewardCount);

    // An index past the end is never claimed.
    bool IsClaimed(std::size_t index) const { return index < m_status.size() && m_status[index]; }
    void SetClaimed(std::size_t index);

private:
    std::string m_eventId;
    std::vector<bool> m_status;
};
