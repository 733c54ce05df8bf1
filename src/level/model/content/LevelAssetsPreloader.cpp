/*
 * Reads a level's JSON, gathers the template GUIDs that its records use and hands them to the
 * addressable cache ahead of play. A level that cannot be preloaded does not stop the caller: an
 * unknown number ends quietly, and a JSON error is logged with the level's name.
 */
#include "level/model/content/LevelAssetsPreloader.h"

#include "content/cache/AddressableCache.h"
#include "core/services/IAddressableCache.h"
#include "core/util/logging/Debug.h"
#include "engine/base/Json.h"
#include "engine/base/OrderedSet.h"
#include "engine/reflect/Describe.h"
#include "level/model/content/ILevelContentManager.h"
#include "level/model/data/CoreLevelSerializer.h"
#include "level/model/data/LevelData.h"

DESCRIBE(LevelAssetsPreloader) {
    INJECTS(m_levelContentManager, m_addressableCache);
}

namespace {

IAddressableCache::Keys TemplateKeysOf(const LevelData& level) {
    // A set, so a template that many records share is requested once.
    OrderedSet<std::string> keys;
    const auto addAll = [&keys](const auto& records) {
        for (const auto& record : records) {
            // The part of a piece that a level marks has no template of its own.
            if (!record.templateGuid.empty()) keys.Add(record.templateGuid);
        }
    };
    addAll(level.levelObjects);
    addAll(level.checkpoints);
    addAll(level.spriteShapes);
    return {keys.begin(), keys.end()};
}

} // namespace

void LevelAssetsPreloader::StartPreload(int levelNumber) {
    // Numbers count from 1 and indexes from 0, so level 1 is index 0. A number without a level
    // gives an empty name.
    const std::string name = m_levelContentManager->GetNameByIndex(levelNumber - 1);
    if (name.empty()) return;

    try {
        const auto level =
            CoreLevelSerializer::LoadLevelDataFromJson(m_levelContentManager->LoadLevelJsonSyncByName(name));
        if (level) m_addressableCache->Preload(TemplateKeysOf(*level), AutoRelease::WhenEnteringMeta);
    } catch (const JsonError& error) {
        Debug::LogErrorFormat("[LevelAssetsPreloader] {0}: {1}", name, error.what());
    }
}
