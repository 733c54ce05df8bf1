#pragma once

#include "programs/slingcart-assets/AssetBuild.h"

#include <string>

// One step of the asset build: it takes the authored files of its kind and adds what it makes of them.
// Each lives in a file of its own under steps/, and registers itself there:
//
//     const BuildStep step("fonts", BuildFonts);
//
// Every step runs whenever anything has changed, so slow work goes through AssetBuild::Cached.
class BuildStep {
public:
    // Steps run stage by stage, and within a stage in the order of their names.
    enum class Stage { Convert, CopyTheRest, Package };

    using Function = void (*)(AssetBuild&);

    BuildStep(std::string name, Function run, Stage stage = Stage::Convert);

    static void RunAll(AssetBuild& build);
};
