#pragma once

#include <cstdint>

#include "social/widgets/DynamicContent.h"

class LocalizedRichText;

// When a chat line was written: the local hour and minute for one of the last day, else the days since.
class PlayerChatTime : public DynamicContent<IPlayerChatTime> {
    DESCRIBED(PlayerChatTime, DynamicContent<IPlayerChatTime>)

public:
    void Initialize() override {}
    void UpdateContent() override;
    // Milliseconds since 1970 UTC; 0 shows nothing.
    void SetTime(std::int64_t time);

private:
    Ref<LocalizedRichText> m_hoursMinutes;
    Ref<LocalizedRichText> m_days;
};
