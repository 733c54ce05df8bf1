/*
 * Repeats each configured offer without a break, working out the present occurrence from the time
 * alone, so nothing about it needs to be stored.
 */
#include "server/game/SeasonalCalendar.h"

#include "engine/base/Format.h"
#include "engine/reflect/Serialize.h"

namespace Server {
namespace {

constexpr std::int64_t MillisecondsPerDay = 24 * 60 * 60 * 1000;

} // namespace

SeasonalCalendar::SeasonalCalendar(const Json& document) {
    for (const Json& offer : document["offers"].Items()) {
        m_entries.push_back({FromJson<SeasonalOfferEvent>(offer), offer.At("everyDays").AsInt() * MillisecondsPerDay});
    }
}

std::vector<SeasonalOfferEvent> SeasonalCalendar::RunningAt(std::int64_t time) const {
    std::vector<SeasonalOfferEvent> events;
    for (const auto& [offer, period] : m_entries) {
        // With a period of 7 days, a time on day 15 gives round 2, running from day 14 up to day
        // 21.
        const std::int64_t round = time / period;
        SeasonalOfferEvent& event = events.emplace_back(offer);
        event.EventId = Format("{0}_{1}", offer.OfferId, round);
        event.Start = round * period;
        event.End = event.Start + period;
    }
    return events;
}

} // namespace Server
