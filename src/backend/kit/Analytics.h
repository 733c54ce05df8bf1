#pragma once

#include <deque>
#include <string>

#include "backend/kit/Service.h"
#include "engine/base/OrderedMap.h"

namespace Skerry {

// The analytics event log. It posts its events in batches and in order, once the session is logged in, and keeps the
// latest of those that it could not deliver for another try. Only one may exist at a time.
class Analytics : public Service {
public:
    using Parameters = OrderedMap<std::string, std::string>;

    explicit Analytics(Session& session);

    void Log(const std::string& name, const Parameters& parameters = {});
    void LogPostInstallEvent(const std::string& name);

    // For the kit's own events. They are dropped while there is no log.
    static void LogKitEvent(const std::string& name, const Parameters& parameters);
    static void LogGdprEvent(const std::string& api, const std::string& locale);

private:
    void ScheduleFlush(double delaySeconds);
    void Flush();

    std::deque<Json> m_events;
    bool m_isFlushScheduled = false;
    bool m_isSending = false;
};

} // namespace Skerry
