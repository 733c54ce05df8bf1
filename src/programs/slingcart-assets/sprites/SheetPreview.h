#pragma once

#include "programs/slingcart-assets/AssetPipeline.h"

#include <string>
#include <vector>

// Lets an artist see sheets whose sprites all lie around the origin: it draws them side by side, each with its name,
// size, frame and pivot.
namespace SheetPreview {

// A sheet is named by the end of its path.
void Write(const AssetFolders& folders, const std::vector<std::string>& sheets, const std::string& picturePath,
           Faults& faults);

} // namespace SheetPreview
