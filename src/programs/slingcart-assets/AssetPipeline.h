#pragma once

#include "programs/slingcart-assets/Faults.h"

#include <string>

// Where the asset build reads and writes.
struct AssetFolders {
    std::string source = "assets";
    std::string code = "src";
    std::string output;
    std::string served;
    std::string cache;
};

// Takes the authored files to the shipped and served folders, touching only the files that change.
namespace AssetPipeline {

// Runs every build step and, if they find no fault, writes the output.
void Build(const AssetFolders& folders, Faults& faults);

// Builds and then checks, unless neither the sources nor the program have changed since that last went well.
void Update(const AssetFolders& folders, Faults& faults);

} // namespace AssetPipeline
