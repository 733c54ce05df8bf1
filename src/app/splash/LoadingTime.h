#pragma once

#include <optional>
#include <string>

// Measures and reports how long the way from a splash to the map takes. The first splash counts from the start of the
// process; a later one counts from its own start, and leaves out time in the background.
namespace LoadingTime {

void OnSplashCreated();
void OnAppPause(bool paused);
// `campaign` names the notification that the app was opened from, if it was.
void ReportSplashStarted(const std::optional<std::string>& campaign);
// Once for each splash.
void ReportMapReached();

} // namespace LoadingTime
