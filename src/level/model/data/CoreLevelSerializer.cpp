/*
 * Converts levels between JSON text, LevelData and a live scene. Saving a scene collects the
 * root's settings, the checkpoints, the level objects with their component records, and the ground
 * shapes; the result can then be stamped and written as text. Records are refreshed from their
 * components before they are copied.
 */
#include "level/model/data/CoreLevelSerializer.h"

#include "engine/reflect/Serialize.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "level/model/CoreLevel.h"
#include "level/model/LevelObject.h"
#include "level/model/components/MarkerComponents.h"

namespace {

// Without RefreshData the copy would show the record as it was last set, not the component as it
// is now. The returned pointer is valid only until the list grows again.
template <class Record>
Record* TryAddData(std::vector<Record>& list, const Ref<IDataProvider<Record>>& provider) {
    if (!provider) return nullptr;
    provider->RefreshData();
    return &list.emplace_back(provider->Data());
}

template <class Record>
void AddRecordsOfScene(std::vector<Record>& list, const Scene& scene) {
    for (const auto& provider : scene.FindComponents<IDataProvider<Record>>()) {
        TryAddData(list, provider);
    }
}

// The moves and difficulties of the scene's level root.
void AddLevelData(LevelData& level, const CoreLevel& root) {
    level.moveCount = root.LevelDataMoveCount();
    level.levelDifficulty = root.LevelDifficulty();
    level.levelDifficultyTag = root.LevelDifficultyTag();
}

} // namespace

void LevelData::AddLevelObject(LevelObject& object) {
    object.UpdateData();
    levelObjects.push_back(object.Data());
    ForEachComponentList([&object]<class Record>(std::vector<Record>& list) {
        if (Record* record = TryAddData(list, object.GetComponent<IDataProvider<Record>>())) {
            // The object's id replaces whatever the component's record held, since a component
            // that never got a record from a file may still have 0 there.
            record->instanceId = object.Data().instanceId;
        }
    });
}

std::optional<LevelData> CoreLevelSerializer::LoadLevelDataFromJson(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return FromJsonText<LevelData>(text, JsonStyle::Plain());
}

std::string CoreLevelSerializer::SerializeLevelDataToJson(LevelData& level, bool pretty) {
    // Whole seconds: 1700000000500 milliseconds become 1700000000.
    level.UpdateVersion(static_cast<int>(Time::UtcMilliseconds() / 1000));
    return ToJsonText(level, JsonStyle::Plain(), pretty ? 4 : 0);
}

LevelData CoreLevelSerializer::GetLevelDataFromScene(const Scene& scene) {
    LevelData level;
    // If a scene has several roots, the last one found decides.
    for (const Ref<CoreLevel>& root : scene.FindComponents<CoreLevel>()) {
        AddLevelData(level, *root);
    }
    AddRecordsOfScene(level.checkpoints, scene);
    for (const Ref<LevelObject>& object : scene.FindComponents<LevelObject>()) {
        if (!object->GetComponent<NotSerializableComponent>()) level.AddLevelObject(*object);
    }
    AddRecordsOfScene(level.spriteShapes, scene);
    return level;
}
