#pragma once

#include "programs/slingcart-assets/AssetPipeline.h"

// Finds what would otherwise only fail in play: whatever the built assets and the code name must exist.
namespace AssetCheck {

void Run(const AssetFolders& folders, Faults& faults);

} // namespace AssetCheck
