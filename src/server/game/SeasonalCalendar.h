#pragma once

#include <cstdint>
#include <vector>

#include "backend/responses/SeasonalOfferEvent.h"
#include "engine/base/Json.h"

namespace Server {

// The seasonal offers of the build's "seasonalOffers.json". Each comes round again and again, as a new event every
// time, so that the local server has something on sale whatever the date.
class SeasonalCalendar {
public:
    explicit SeasonalCalendar(const Json& document);

    // Without any player's progress.
    std::vector<SeasonalOfferEvent> RunningAt(std::int64_t time) const;

private:
    struct Entry {
        SeasonalOfferEvent offer;
        std::int64_t period;
    };

    std::vector<Entry> m_entries;
};

} // namespace Server
