#include "programs/slingcart-assets/AssetBuild.h"
#include "programs/slingcart-assets/BuildStep.h"
#include "programs/slingcart-assets/sounds/SoundProject.h"

// Renders the features' *.sounds.json and *.abc, and merges their events into the banks and the event table.
namespace {

void BuildSounds(AssetBuild& build) {
    SoundProject project(build);
    for (const SourceFile* tune : build.Take(".abc"))
        build.GetFaults().Catch(tune->path, [&] { project.AddTune(*tune); });
    const AssetBuild::Sources files = build.Take(".sounds.json");
    for (const SourceFile* file : files)
        build.GetFaults().Catch(file->path, [&] { project.AddFile(*file); });
    if (!files.empty()) project.Build();
}

const BuildStep step("sounds", BuildSounds);

} // namespace
