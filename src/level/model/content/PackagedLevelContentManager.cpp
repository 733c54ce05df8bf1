/*
 * Builds one numbered list of level names from the downloaded packs and serves each level's text,
 * modification and difficulty from it. Init waits for the manifest and the pack paths; ReadPacks
 * then fills the list and the map from level to pack file, and the load methods open that file
 * anew for each request. Level numbers start at 1 and list indices at 0, and an index outside the
 * list gives an empty name. A text set through StandIn goes before that of a pack.
 */
#include "level/model/content/PackagedLevelContentManager.h"

#include "config/parameters/MetaGameParameters.h"
#include "content/levels/LevelMetaDataConfig.h"
#include "content/levels/LevelModificationDownloader.h"
#include "content/levels/LevelPackDownloader.h"
#include "core/util/logging/Debug.h"
#include "engine/assets/ZipArchive.h"
#include "engine/async/WorkerPool.h"
#include "engine/base/Files.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"

namespace {

// None when the file, the archive or the entry is missing or damaged. Safe on any thread.
std::optional<std::string> ReadEntry(const std::string& packPath, const std::string& entry) {
    try {
        return ZipArchive(Files::Read(packPath)).Read(entry);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::string TextOrEmpty(const std::optional<std::string>& text, const std::string& packPath) {
    // The report is made here and not in ReadEntry, because ReadPacks reports a failed pack in its
    // own words.
    if (!text) Debug::LogError("Failed to load file from '" + packPath + "'");
    return text.value_or("");
}

} // namespace

DESCRIBE(PackagedLevelContentManager) {
    STATE(m_levels);
    INJECTS(m_levelPackDownloader, m_levelModification, m_levelMetaDataConfig, m_metaGameParameterData);
}

void PackagedLevelContentManager::Init(InitCallback onInitDone) {
    // First lets through one pair in which both values are set, so the two dereferences in the
    // callback hold.
    m_contentWait = m_levelPackDownloader->LevelsManifest()
                        .Zip(m_levelPackDownloader->LevelpackPaths())
                        .First([](const auto& content) { return content.first && content.second; })
                        .Subscribe(this, [this](const auto& content) { ReadPacks(*content.first, *content.second); });
    m_isInit = true;
    // This does not wait for the packs: IsInit can be true while the list is still empty, and
    // LevelsLoaded tells when it has been filled.
    onInitDone(GetTypeInfo());
}

void PackagedLevelContentManager::Reset() {
    m_isInit = false;
    m_contentWait = Subscription();
    manifest.reset();
    // The file paths go, but m_levels and m_standIns stay, so names and numbers still answer until
    // ReadPacks replaces the list.
    levelLocation.clear();
    packContents.clear();
    packTags.clear();
    m_levelsLoaded.SetValue(false);
}

void PackagedLevelContentManager::ReadPacks(const LevelPackManifest& packList, const PackPaths& paths) {
    // From here on IsContentReady is true and LevelPackTag answers, before any pack has been read.
    manifest = packList;
    m_levels.clear();
    levelLocation.clear();
    packContents.clear();
    packTags.clear();
    for (const std::string& packName : packList.levelpacks) {
        // A pack without a known path is looked for under its own name.
        const std::string path = paths.contains(packName) ? paths.at(packName) : packName;
        const auto pack = TryFromJsonText<Core::LevelPack>(ReadEntry(path, Core::LevelPack::EntryName).value_or(""));
        if (!pack) {
            Debug::LogError("Failed to load file '" + path + "'");
            // With three packs of 20 levels and the second unreadable, levels 1 to 20 remain;
            // going on would give number 21 to the level that should be 41.
            break;
        }
        packContents[packName] = pack->levels;
        packTags[packName] = pack->tag;
        for (const std::string& level : pack->levels) {
            m_levels.push_back(level);
            // When two packs hold the same level name, emplace keeps the path of the first.
            levelLocation.emplace(level, path);
        }
    }
    // Set last, so that whoever reacts to it finds the lists filled. It is also set when the loop
    // stopped early.
    m_levelsLoaded.SetValue(true);
}

// Takes numbers from 1. With 3 levels, number 5 grows the list to 5 and puts the name in both new
// places, while number 2 only replaces the second name.
void PackagedLevelContentManager::StandIn(int levelNumber, const std::string& levelName, std::string json) {
    m_levels.resize(std::max<size_t>(m_levels.size(), levelNumber), levelName);
    m_levels.at(levelNumber - 1) = levelName;
    m_standIns[levelName] = std::move(json);
}

std::string PackagedLevelContentManager::GetNameByIndex(int index) const {
    return index >= 0 && index < std::ssize(m_levels) ? m_levels[index] : "";
}

std::string PackagedLevelContentManager::GetPreviousLevel(const std::string& levelName) const {
    // Number n has index n - 1, so the level before it has n - 2. The first level and an unknown
    // name both have number 1, which gives index -1 and an empty name.
    return GetNameByIndex(GetLevelNumber(levelName) - 2);
}

std::string PackagedLevelContentManager::GetNextLevel(const std::string& levelName) const {
    const int number = GetLevelNumber(levelName);
    // GetLevelNumber answers 1 for an unknown name too, so the name at that place is compared
    // first; otherwise an unknown level would be followed by level 2.
    return GetNameByIndex(number - 1) == levelName ? GetNameByIndex(number) : "";
}

int PackagedLevelContentManager::GetLevelNumber(const std::string& levelName) const {
    const auto level = std::ranges::find(m_levels, levelName);
    return level == m_levels.end() ? 1 : static_cast<int>(level - m_levels.begin()) + 1;
}

std::optional<LevelModificationData> PackagedLevelContentManager::GetLevelModification(
    const std::string& levelName) const {
    const auto balancer = m_levelModification->LevelBalancer().Value();
    // Modifications count only for the pack set they were made for, which the manifest's tag
    // identifies.
    if (!balancer || balancer->levelTag != LevelPackTag()) return std::nullopt;
    const auto found = std::ranges::find(balancer->modifications, levelName, &LevelModificationData::levelId);
    return found == balancer->modifications.end() ? std::nullopt : std::optional(*found);
}

LevelDifficultyTag PackagedLevelContentManager::GetLevelDifficultyTag(int levelNumber) const {
    if (!m_metaGameParameterData->LevelDifficultyTagEnabled()) return LevelDifficultyTag::Normal;
    const auto* item = m_levelMetaDataConfig->Data().GetLevelMetaItem(GetNameByIndex(levelNumber - 1));
    return item ? static_cast<LevelDifficultyTag>(item->LevelDifficultyTag) : LevelDifficultyTag::Normal;
}

LevelDifficulty PackagedLevelContentManager::GetLevelDifficulty(int levelNumber) const {
    const auto* item = m_levelMetaDataConfig->Data().GetLevelMetaItem(GetNameByIndex(levelNumber - 1));
    return item ? static_cast<LevelDifficulty>(item->LevelDifficulty) : LevelDifficulty::Easy;
}

std::string PackagedLevelContentManager::PackPathOf(const std::string& levelName) const {
    return levelLocation.contains(levelName) ? levelLocation.at(levelName) : "";
}

std::string PackagedLevelContentManager::LoadLevelJsonSyncByName(const std::string& levelName) const {
    if (m_standIns.contains(levelName)) return m_standIns.at(levelName);
    const std::string path = PackPathOf(levelName);
    return TextOrEmpty(ReadEntry(path, levelName), path);
}

Observable<std::string> PackagedLevelContentManager::LoadLevelJsonAsyncByName(const std::string& levelName) const {
    if (m_standIns.contains(levelName)) return Streams::Just(m_standIns.at(levelName));
    const std::string path = PackPathOf(levelName);
    // The job holds copies of the path and the name and reads no member, so a Reset in the
    // meantime does not disturb it.
    return WorkerPool::Run([=] { return ReadEntry(path, levelName); })
        .Map([path](const std::optional<std::string>& text) { return TextOrEmpty(text, path); });
}
