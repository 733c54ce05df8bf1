/*
 * Serves levels from a list of paths, where a level's place in the list gives its number and its
 * file name is its identity. OnInjected fills the list from the development folder if it is empty,
 * then numbers it and only then reports the levels as loaded. Lookups by name go through IndexOf
 * and those by number through GetNameByIndex, so indexes count from 0 and level numbers from 1.
 * Loading turns a name back into a path and reads that file or compiles its source.
 */
#include "tools/dev/LevelContentManagerEditor.h"

#include "config/parameters/MetaGameParameters.h"
#include "content/levels/LevelMetaDataConfig.h"
#include "content/levels/LevelModificationDownloader.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "tools/levels/LevelCompiler.h"

#include <algorithm>

#include <stdexcept>

DESCRIBE(LevelContentManagerEditor) {
    INJECTS(m_levelMetaDataConfig, m_metaGameParameterData, m_levelModification);
    STATE(levels, levelNumbers);
}

namespace {

// Set by the program before the game starts, like the server's address.
std::string s_developmentLevelFolder;

std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

const std::string& LevelContentManagerEditor::DevelopmentLevelFolder() {
    return s_developmentLevelFolder;
}

void LevelContentManagerEditor::SetDevelopmentLevelFolder(std::string folder) {
    // The closing slash lets LoadLevelJsonSyncByName cut the folder off a path and leave a
    // relative one. An empty folder stays empty, since "/" would name the root.
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    s_developmentLevelFolder = std::move(folder);
}

const std::vector<std::string>& LevelContentManagerEditor::Levels() const {
    // Rebuilt on each call, because `levels` is public and may have changed. The reference
    // returned is to this one member, so the next call rewrites what an earlier caller holds.
    m_levelNames.clear();
    for (const std::string& path : levels)
        m_levelNames.push_back(FileNameOf(path));
    return m_levelNames;
}

// Compares whole file names, extension included, and gives the first match when two folders hold
// the same name.
std::optional<int> LevelContentManagerEditor::IndexOf(const std::string& levelName) const {
    for (std::size_t index = 0; index < levels.size(); ++index) {
        if (FileNameOf(levels[index]) == levelName) return static_cast<int>(index);
    }
    return std::nullopt;
}

std::string LevelContentManagerEditor::GetNameByIndex(int index) const {
    const std::string path = GetPathByIndex(index);
    return path.empty() ? std::string() : FileNameOf(path);
}

std::string LevelContentManagerEditor::GetPreviousLevel(const std::string& levelName) const {
    const std::optional<int> index = IndexOf(levelName);
    if (!index) return levelName;
    // Adding Amount() keeps the remainder from going negative: of 5 levels, index 0 gives (0 + 5 -
    // 1) % 5 = 4, the last. IndexOf has found a level, so Amount() is not zero here.
    return GetNameByIndex((*index + Amount() - 1) % Amount());
}

std::string LevelContentManagerEditor::GetNextLevel(const std::string& levelName) const {
    const std::optional<int> index = IndexOf(levelName);
    if (!index) return levelName;
    // After the last of 5 levels, (4 + 1) % 5 = 0 leads back to the first.
    return GetNameByIndex((*index + 1) % Amount());
}

int LevelContentManagerEditor::GetLevelNumber(const std::string& levelName) const {
    const auto found = levelNumbers.find(levelName);
    return found == levelNumbers.end() ? 0 : found->second;
}

std::optional<LevelModificationData> LevelContentManagerEditor::GetLevelModification(
    const std::string& levelName) const {
    // The balancer's value can be null, which counts as no modification.
    const auto balancer = m_levelModification ? m_levelModification->LevelBalancer().Value() : nullptr;
    if (!balancer) return std::nullopt;
    for (const LevelModificationData& modification : balancer->modifications) {
        if (modification.levelId == levelName) return modification;
    }
    return std::nullopt;
}

bool LevelContentManagerEditor::TryGetLevelModification(const std::string& levelName,
                                                        LevelModificationData& data) const {
    const std::optional<LevelModificationData> found = GetLevelModification(levelName);
    // `data` is left as it was when nothing is found.
    if (found) data = *found;
    return found.has_value();
}

LevelDifficultyTag LevelContentManagerEditor::GetLevelDifficultyTag(int levelNumber) const {
    if (!m_metaGameParameterData->LevelDifficultyTagEnabled()) return LevelDifficultyTag::Normal;
    // Level numbers start at 1 and indexes at 0. A level without a meta item counts as Normal.
    const auto* item = m_levelMetaDataConfig->Data().GetLevelMetaItem(GetNameByIndex(levelNumber - 1));
    return item ? static_cast<LevelDifficultyTag>(item->LevelDifficultyTag) : LevelDifficultyTag::Normal;
}

LevelDifficulty LevelContentManagerEditor::GetLevelDifficulty(int levelNumber) const {
    const auto* item = m_levelMetaDataConfig->Data().GetLevelMetaItem(GetNameByIndex(levelNumber - 1));
    return item ? static_cast<LevelDifficulty>(item->LevelDifficulty) : LevelDifficulty::Easy;
}

std::string LevelContentManagerEditor::LoadLevelJsonSyncByName(const std::string& levelName) const {
    const std::string path = GetPath(levelName);
    if (path.empty()) return {};
    const std::string& folder = DevelopmentLevelFolder();
    // Cutting the folder off and joining it on again lets a listed path be full or relative: with
    // the folder "dev/", both "dev/a/x.json" and "a/x.json" load "dev/a/x.json".
    return LoadInternal(folder.empty() ? path : Files::Join(folder, Strings::Replace(path, folder, "")));
}

Observable<std::string> LevelContentManagerEditor::LoadLevelJsonAsyncByName(const std::string&) const {
    throw std::logic_error("The development levels load only at once.");
}

void LevelContentManagerEditor::Initialize() {
    for (std::size_t index = 0; index < levels.size(); ++index) {
        // For "a/x.json" and "b/x.json" in that order, "x.json" keeps the number 1, which agrees
        // with IndexOf, where the first match wins too.
        levelNumbers.try_emplace(FileNameOf(levels[index]), static_cast<int>(index) + 1);
    }
}

std::string LevelContentManagerEditor::GetPath(const std::string& name) const {
    const std::optional<int> index = IndexOf(name);
    return index ? levels[static_cast<std::size_t>(*index)] : std::string();
}

std::string LevelContentManagerEditor::GetPathByIndex(int index) const {
    return index >= 0 && index < Amount() ? levels[static_cast<std::size_t>(index)] : std::string();
}

// A level that does not compile is logged and plays as no level, as a pack's unreadable level does.
std::string LevelContentManagerEditor::LoadInternal(const std::string& path) const {
    // A file that exists under the exact path wins over the compiled source.
    if (std::optional<std::string> text = Files::TryRead(path)) return *text;
    // The 5 is the length of ".json": "a/x.json" becomes "a/x.level". A path with another ending
    // is taken as the source itself.
    const std::string source = path.ends_with(".json") ? path.substr(0, path.size() - 5) + ".level" : path;
    if (!Files::Exists(source)) return {};
    try {
        return LevelCompiler::CompileFile(source);
    } catch (const std::runtime_error& error) {
        Log::Warning("{0}: {1}", source, std::string(error.what()));
        return {};
    }
}

void LevelContentManagerEditor::OnInjected() {
    const std::string& folder = DevelopmentLevelFolder();
    // A list that is already filled is kept, and only its numbers are made anew.
    if (levels.empty() && !folder.empty() && Files::FolderExists(folder)) {
        std::vector<std::string> sources = Files::ListRecursively(folder);
        std::erase_if(sources, [](const std::string& path) { return !path.ends_with(".level"); });
        // The order decides the level numbers, so it must not depend on how the files were listed.
        // Paths compare as text: "level10.level" comes before "level2.level".
        std::ranges::sort(sources);
        for (const std::string& source : sources)
            levels.push_back(source.substr(0, source.size() - 6) + ".json");
    }
    // Needed because Initialize does not overwrite a number that is already there.
    levelNumbers.clear();
    Initialize();
    // Comes last, so that whoever waits for this value finds the list and the numbers ready.
    m_levelsLoaded.SetValue(true);
}
