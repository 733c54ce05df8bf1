/*
 * Lists the fields of the authored records for the reflection system and looks up the sprite for a
 * goal by guid and id.
 */
#include "level/session/casual/CasualRecords.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

DESCRIBE(EventSpawnDefinitions::SpawnableDefinition) {
    FIELDS(Template, spawnIndex, spawnGuid, minTotalCount, maxTotalCount, maxBatchCount, cappedTotalCount, spawnWeight,
           additionalIndex);
}

DESCRIBE(EventSpawnDefinitions) {
    FIELDS(m_spawnables);
    OPTIONAL_FIELDS(templateManager);
}

DESCRIBE(GoalSpriteMapping::GuidSpriteRef) {
    FIELDS(guid, id, sprite);
}

DESCRIBE(GoalSpriteMapping) {
    FIELDS(genericMatchableSprite, guidSpriteMapping);
}

// templateReference stays as it was.
void TemplateInfo::SetTemplateConnection(std::string newGuid, std::string newTag) {
    guid = std::move(newGuid);
    tag = std::move(newTag);
}

Ref<Sprite> GoalSpriteMapping::GetGoalSprite(const std::string& guid, int id) const {
    // With entries (a, 1) and (a, 2), id 2 finds the second, id -1 the first and id 3 none. If a
    // had one entry, any id would find it.
    const bool takesAnyId = id < 0 || std::ranges::count(guidSpriteMapping, guid, &GuidSpriteRef::guid) == 1;
    const auto found = std::ranges::find_if(guidSpriteMapping, [&](const GuidSpriteRef& entry) {
        return entry.guid == guid && (takesAnyId || entry.id == id);
    });
    return found == guidSpriteMapping.end() ? nullptr : found->sprite;
}
