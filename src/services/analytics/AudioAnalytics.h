#pragma once

#include <string>

// Measures how the player listens, for each part of the game.
namespace AudioAnalytics {

inline void AnnounceGameContextChange(const std::string& /*context*/) {} // TODO(audio-analytics)

} // namespace AudioAnalytics
