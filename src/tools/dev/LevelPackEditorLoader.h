#pragma once

#include "content/levels/LevelPackDownloader.h"
#include "engine/scene/DataAsset.h"

class LevelPackData;

// Where the level packs would be found during development. Development levels come from the project's level folder,
// so both streams fail at once.
class LevelPackEditorLoader : public DataAsset, public ILevelPackLocator {
    DESCRIBED(LevelPackEditorLoader, DataAsset)

public:
    Observable<std::shared_ptr<const LevelPackManifest>> LevelsManifest() const override {
        return FetchLevelsManifest();
    }
    Observable<std::shared_ptr<const LevelPackFiles::Paths>> LevelpackPaths() const override {
        return FetchLevelpackPaths();
    }
    Observable<std::shared_ptr<const LevelPackFiles::Paths>> FetchLevelpackPaths() const;
    Observable<std::shared_ptr<const LevelPackManifest>> FetchLevelsManifest() const;

private:
    Ref<LevelPackData> levelPacks;
};

// How a level played straight from the level folder is set up.
class LevelEditorPlaySettings : public DataAsset {
    DESCRIBED(LevelEditorPlaySettings, DataAsset)

public:
    // Whether it gets its biome's scenery.
    bool LoadBiome() const { return m_loadBiome; }
    void SetLoadBiome(bool loadBiome) { m_loadBiome = loadBiome; }

private:
    bool m_loadBiome = false;
};
