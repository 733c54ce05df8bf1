/*
 * Checks a loaded level and throws at the first fault, with a message that names it. The count of
 * checkpoints comes first, because the checks of the single checkpoints and of the objects'
 * checkpoint indices depend on it.
 */
#include "level/model/data/LevelValidation.h"

#include "engine/base/Format.h"
#include "level/model/data/LevelData.h"

namespace {

void Require(bool holds, std::string_view fault) {
    if (!holds) throw std::runtime_error(Format("The level is damaged: {0}", fault));
}

// Looks for the index, not the position. As this runs for each index below the count, every number
// must occur exactly once: 0, 0, 2 fails at 1.
void ValidateCheckpoint(const LevelData& level, int index) {
    const auto checkpoint = std::ranges::find(level.checkpoints, index, &CheckpointData::index);
    Require(checkpoint != level.checkpoints.end(), "its checkpoints are not numbered from 0");

    const auto area = std::ranges::find(level.cameraAreas, checkpoint->cameraAreaId, &CameraAreaData::instanceId);
    // The test against end comes first, so that the area is not read when there is none.
    Require(area != level.cameraAreas.end() && area->targetZoomLevel > 0, "a checkpoint has no camera area");

    // A bird needs a positive weight and a type in the playable range, from which Sorrel is left
    // out. One such bird is enough.
    const auto canBeDrawn = [](const CheckpointData::BirdData& bird) {
        return bird.weight > 0 && bird.type > BirdType::None && bird.type <= BirdType::Quist &&
               bird.type != BirdType::Sorrel;
    };
    Require(std::ranges::any_of(checkpoint->birds, canBeDrawn), "a checkpoint has no birds");
    // An empty string passes. Sorrel's letter L is refused, in line with the check above.
    Require(checkpoint->predefinedBirds.find_first_not_of("KFUTG") == std::string::npos, "it names an unknown bird");
}

void ValidateOutline(const SplineLists& outline) {
    Require(outline.IsComplete(), "a shape's lists are shorter than its positions");
    Require(outline.PointCount() >= 2, "a shape has no outline");
}

} // namespace

void ValidateLevel(const LevelData& level) {
    const int checkpointCount = static_cast<int>(level.checkpoints.size());
    Require(checkpointCount > 0, "it has no checkpoints");
    Require(level.cameraAreas.size() <= level.checkpoints.size(), "it has more camera areas than checkpoints");
    for (int index = 0; index < checkpointCount; ++index) {
        ValidateCheckpoint(level, index);
    }
    for (const LevelObjectData& object : level.levelObjects) {
        // An object with a parent passes whatever its own checkpoint index says.
        Require(object.HasParent() || (object.checkpointIndex >= 0 && object.checkpointIndex < checkpointCount),
                "an object is in no checkpoint");
    }
    std::ranges::for_each(level.spriteShapes, ValidateOutline);
    std::ranges::for_each(level.bouncyTerrains, ValidateOutline);
}
