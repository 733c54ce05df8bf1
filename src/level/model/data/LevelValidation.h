#pragma once

struct LevelData;

// Throws std::runtime_error for a level that could not be played, or whose lists do not fit each other.
void ValidateLevel(const LevelData& level);
