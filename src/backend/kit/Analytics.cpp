/*
 * Queues events in memory and posts them to the backend in batches, one request at a time. Log
 * schedules a Flush, which also runs when the session is initialized and when the app is about to
 * be suspended. A batch that fails returns to the front of the queue, so the order survives a
 * retry. The static methods reach the one live log through s_instance, which the constructor
 * claims.
 */
#include "backend/kit/Analytics.h"

#include "backend/kit/Application.h"
#include "backend/kit/Session.h"
#include "engine/base/PerRun.h"

namespace Skerry {
namespace {

constexpr double BatchSeconds = 1;
constexpr double RetrySeconds = 30;
constexpr std::size_t MaxWaitingEvents = 500;

PerRun<Ref<Analytics>> s_instance;

} // namespace

Analytics::Analytics(Session& session) : Service("Analytics", &session) {
    if (*s_instance) {
        throw std::logic_error(
            "Running multiple Skerry.Analytics instances is not allowed. Dispose() the previous one first!");
    }
    *s_instance = this;
    session.OnInitialized.Add(this, &Analytics::Flush);
    Application::Suspending().Add(this, &Analytics::Flush);
}

void Analytics::Log(const std::string& name, const Parameters& parameters) {
    Json values = Json::Object();
    for (const auto& [key, value] : parameters) {
        values[key] = value;
    }
    m_events.push_back(Json::Object({{"name", name}, {"parameters", std::move(values)}}));
    // The oldest events give way: with 500 waiting, one more drops the first.
    while (m_events.size() > MaxWaitingEvents) {
        m_events.pop_front();
    }
    ScheduleFlush(BatchSeconds);
}

void Analytics::LogPostInstallEvent(const std::string& name) {
    Log("attribution_info", {{"event", name}});
}

void Analytics::LogKitEvent(const std::string& name, const Parameters& parameters) {
    if (*s_instance) (*s_instance)->Log(name, parameters);
}

void Analytics::LogGdprEvent(const std::string& api, const std::string& locale) {
    LogKitEvent("gdpr_event", {{"gdpr_api", api}, {"locale", locale}});
}

void Analytics::ScheduleFlush(double delaySeconds) {
    // A flush that is already scheduled keeps its time. If the 30-second retry is the one pending,
    // a newly logged event does not bring it forward to 1 second.
    if (std::exchange(m_isFlushScheduled, true)) return;
    const auto flush = [this] {
        m_isFlushScheduled = false;
        Flush();
    };
    PostEvent(flush, delaySeconds);
}

void Analytics::Flush() {
    // Returning loses nothing: the events stay queued, and either OnInitialized or the end of the
    // running request leads to another flush.
    if (m_events.empty() || m_isSending || !m_session || !m_session->IsInitialized()) return;

    m_isSending = true;
    const std::deque<Json> batch = std::exchange(m_events, {});
    Send({"POST", "analytics/1", "events", Json::Object({{"events", Json::ArrayOf(batch)}})},
         [=, this](const Reply& reply) {
             m_isSending = false;
             // Events logged during the request are already in the queue, so the older batch goes
             // in front of them. The limit is applied again by the next Log.
             if (!reply.Succeeded()) m_events.insert(m_events.begin(), batch.begin(), batch.end());
             if (!m_events.empty()) ScheduleFlush(reply.Succeeded() ? BatchSeconds : RetrySeconds);
         });
}

} // namespace Skerry
