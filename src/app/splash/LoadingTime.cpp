/*
 * Keeps one measurement for the run of the app and reports from it twice, when the splash starts
 * and when the map is reached. Each new splash restarts it, and both reports read the time since
 * its starting point.
 */
#include "app/splash/LoadingTime.h"

#include "engine/base/Format.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Time.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

struct Measurement {
    bool IsReload() const { return splashScreensLoadedCount > 1; }
    AnalyticsParameters Parameters() const {
        return {{"load_time", Format("{0:0.00}", Time::RealNow() - splashScreenAwakeTime)},
                {"is_reload", IsReload() ? "1" : "0"}};
    }

    int splashScreensLoadedCount = 0;
    double splashScreenAwakeTime = 0;
    double applicationPausedTime = 0;
    bool isLoadingTimeAnalyticsSent = false;
};

PerRun<Measurement> s_measurement;

} // namespace

void LoadingTime::OnSplashCreated() {
    ++s_measurement->splashScreensLoadedCount;
    // With a start of 0, the clock's own reading is the first splash's load time.
    s_measurement->splashScreenAwakeTime = s_measurement->IsReload() ? Time::RealNow() : 0;
    s_measurement->isLoadingTimeAnalyticsSent = false;
}

void LoadingTime::OnAppPause(bool paused) {
    if (paused) {
        s_measurement->applicationPausedTime = Time::RealNow();
    } else if (s_measurement->IsReload()) {
        // Moving the start forward takes the pause out: awake at 100, paused from 103 to 113, the
        // start becomes 110, and a report at 115 says 5.00.
        s_measurement->splashScreenAwakeTime += Time::RealNow() - s_measurement->applicationPausedTime;
    }
}

void LoadingTime::ReportSplashStarted(const std::optional<std::string>& campaign) {
    AnalyticsParameters parameters = s_measurement->Parameters();
    // A reload counts as "other" even with a campaign, which is still sent below.
    parameters.Set("startup_type", campaign && !s_measurement->IsReload() ? "push_notification" : "other");
    parameters.Set("startup_type_sub1", campaign.value_or("none"));
    AnalyticsManager::SendAnalyticEvent("splash_screen_started", std::move(parameters));
}

void LoadingTime::ReportMapReached() {
    if (std::exchange(s_measurement->isLoadingTimeAnalyticsSent, true)) return;
    AnalyticsManager::SendAnalyticEvent("loading_time_to_map", s_measurement->Parameters());
}
