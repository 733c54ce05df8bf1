#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "level/model/data/LevelData.h"

class Scene;

// Level files as text.
namespace CoreLevelSerializer {

// None for an empty text. Throws JsonError for one that is not a level.
std::optional<LevelData> LoadLevelDataFromJson(std::string_view text);
// Stamps the level with the current time first.
std::string SerializeLevelDataToJson(LevelData& level, bool pretty = false);
// The level that stands in a scene, as it is now.
LevelData GetLevelDataFromScene(const Scene& scene);

} // namespace CoreLevelSerializer
