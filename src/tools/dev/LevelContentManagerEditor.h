#pragma once

#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "level/model/content/ILevelContentManager.h"

#include <map>

class ILevelMetaDataConfig;
class LevelModificationDownloader;
class MetaGameParameters;

// The levels straight from a folder of the project's "*.level" files, for development, in place of the packs: a
// testers' build binds it when it is started with a level folder. Each level is compiled as it is loaded, so a change
// to its file shows the next time that it is played. The saga is the files in the order of their paths, each named
// as its pack's level would be.
class LevelContentManagerEditor : public Object, public ILevelContentManager, public IInjected {
    DESCRIBED(LevelContentManagerEditor, Object)

public:
    // The folder that the program was started with; empty while the packs serve the levels. It outlives restarts.
    static const std::string& DevelopmentLevelFolder();
    static void SetDevelopmentLevelFolder(std::string folder);

    const std::vector<std::string>& Levels() const override;
    std::string LevelPackTag() const override { return {}; }
    const ReactiveValue<bool>& LevelsLoaded() const override { return m_levelsLoaded; }
    std::string GetNameByIndex(int index) const override;
    // Round the list; the name itself when no level has it.
    std::string GetPreviousLevel(const std::string& levelName) const override;
    std::string GetNextLevel(const std::string& levelName) const override;
    // 0 for a name that Initialize did not number.
    int GetLevelNumber(const std::string& levelName) const override;
    std::optional<LevelModificationData> GetLevelModification(const std::string& levelName) const override;
    bool TryGetLevelModification(const std::string& levelName, LevelModificationData& data) const;
    LevelDifficultyTag GetLevelDifficultyTag(int levelNumber) const override;
    LevelDifficulty GetLevelDifficulty(int levelNumber) const override;
    // Empty when no level has the name or its file cannot be read.
    std::string LoadLevelJsonSyncByName(const std::string& levelName) const override;
    // Throws: the development levels load only at once.
    Observable<std::string> LoadLevelJsonAsyncByName(const std::string& levelName) const override;

    // Numbers the levels by their places in the list; a name that comes again keeps its first number.
    void Initialize();
    // Lists the folder's levels when nothing else has, numbers them, and says that they are there.
    void OnInjected() override;
    int Amount() const { return static_cast<int>(levels.size()); }
    // The first path whose file has the name; empty without one.
    std::string GetPath(const std::string& name) const;
    std::string GetPathByIndex(int index) const;
    // A file of the project by its path, or the compiled "*.level" file of that name; empty when neither can be read.
    virtual std::string LoadInternal(const std::string& path) const;

    std::vector<std::string> levels;

private:
    std::optional<int> IndexOf(const std::string& levelName) const;

    Inject<ILevelMetaDataConfig> m_levelMetaDataConfig;
    Inject<MetaGameParameters> m_metaGameParameterData;
    Inject<LevelModificationDownloader> m_levelModification;
    std::map<std::string, int> levelNumbers;
    // The file names of `levels`, as Levels() gives them.
    mutable std::vector<std::string> m_levelNames;
    ReactiveValue<bool> m_levelsLoaded{false};
};
