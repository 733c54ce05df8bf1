/*
 * Passes most requests on to the loader, which owns the checkpoint and object registries, and to
 * the level manager, which owns the current move count. Loading by name fetches the JSON and then
 * takes the same path as loading from JSON. Once a level is built, LevelLoaded hands its figures
 * to the summary, and StartCheckpoint announces each checkpoint. Objects made during play enter
 * the same registries as those from the level file, so lookups by id find both.
 */
#include "level/model/CoreLevel.h"

#include "core/events/EventManager.h"
#include "core/events/assets/GameEvent.h"
#include "core/util/logging/Debug.h"
#include "engine/reflect/Describe.h"
#include "level/flow/summary/LevelSummaryManager.h"
#include "level/model/CoreLevelLoader.h"
#include "level/model/CoreLevelManager.h"
#include "level/model/LevelObject.h"
#include "level/model/content/ILevelContentManager.h"
#include "level/model/database/GameDatabase.h"
#include "level/model/database/TemplateManager.h"
#include "level/objects/light/LightReflectorComponent.h"
#include "level/presentation/effects/FXManager.h"
#include "level/presentation/scenery/biomes/BiomeSpawner.h"

namespace {

// The key that the item has, or else the lowest free one.
template <class T>
int AddInstance(OrderedMap<int, Ref<T>>& registry, const Ref<T>& item, int key) {
    // Looks for the item before touching the registry, so adding it twice leaves one entry and
    // gives the same key both times.
    for (const auto& [ownKey, registered] : registry) {
        if (registered == item) return ownKey;
    }
    // TryAdd refuses a key that is taken. With keys 1, 2 and 4 in use and a start at 1, the item
    // gets 3, and the next new item gets 5.
    while (!registry.TryAdd(key, item)) {
        ++key;
    }
    return key;
}

} // namespace

DESCRIBE(CoreLevel) {
    FIELDS(levelRoot, m_levelStartEvent);
    OPTIONAL_FIELDS(cart);
    STATE(m_currentLevelName, m_moveCount, m_levelDifficulty, m_levelDifficultyTag, decorationSpawned);
    INJECTS(m_coreLevelManager, m_loader, m_levelRandomize, m_levelExtraMovesManager, m_coreCheatManager,
            m_biomeSpawner, m_levelSummaryManager, m_biomeManager, m_gameDatabase, m_templateManager, m_fxManager);
}

void CoreLevel::OnAwake() {
    EventManager::Connect(SimpleEvent::LevelDecorationGenerated, this, [this] { decorationSpawned = true; });
}

void CoreLevel::OnDestroy() {
    initialized = false;
}

void CoreLevel::Init() {
    m_loader->Init();
    // The biome spawner is an optional injection, so a scene can do without it.
    if (m_biomeSpawner) m_biomeSpawner->Init();
    initialized = true;
}

void CoreLevel::UnloadCurrentLevel() {
    m_loader->UnloadCurrentLevel();
}

Routine CoreLevel::WaitForGameDatabaseToLoad() {
    co_await Until([this] {
        // A failure also ends the wait. Without that test, a database that never becomes
        // initialized would keep the routine waiting for good.
        return m_gameDatabase->HasFailed() || (m_gameDatabase->Initialized().Value() && m_templateManager->IsInit());
    });
    if (m_gameDatabase->HasFailed()) throw std::runtime_error("The level database could not be loaded");
}

Observable<> CoreLevel::LoadLevelAsync(const std::string& levelName, ::LevelType levelType,
                                       const std::string& biomeOverride) {
    m_currentLevelName = levelName;
    const Ref<ILevelContentManager> content = m_coreLevelManager->LevelContentManager();
    // The failure travels in the stream, so a caller deals with it in the same place as an error
    // during the load.
    if (!content) return Streams::Fail(std::logic_error("Level content manager was null"));
    if (m_fxManager) m_fxManager->PrewarmEffects(m_gameDatabase->Assets().VfxToPrewarm);
    return LoadLevelFromJsonAsync(levelName, levelType, content->LoadLevelJsonSyncByName(levelName), biomeOverride);
}

Observable<> CoreLevel::LoadLevelFromJsonAsync(const std::string& levelName, ::LevelType levelType,
                                               const std::string& json, const std::string& biomeOverride) {
    if (!m_loader) return Streams::Fail(std::logic_error("Loader was null"));
    return m_loader->LoadLevelFromJsonAsync(levelName, levelType, json, biomeOverride);
}

bool CoreLevel::IsLoading() const {
    return m_loader && m_loader->IsLoading();
}

bool CoreLevel::IsLoaded() const {
    return m_loader && m_loader->IsLoaded();
}

// Needs a finished load: the checkpoint count, the moves and the modification are read here and
// handed over as they stand now. Both the base moves and the balanced moves are passed, so the
// summary can tell them apart.
void CoreLevel::LevelLoaded(::LevelType levelType, int seed) {
    CoreLevelManager& manager = *m_coreLevelManager;
    manager.SetLevelType(levelType);
    m_levelSummaryManager->Set(manager.CurrentLevelVersion(), static_cast<int>(CheckpointInstances().size()),
                               manager.BaseMovesAmount(), manager.MovesAmount(), static_cast<int>(m_levelDifficulty),
                               manager.CurrentLevelModification(), m_loader->InstigatorDamageAddendSetter(), seed);
}

void CoreLevel::StartCheckpoint(int checkpointId) {
    // Listeners to the start event run before the summary hears of the checkpoint.
    m_levelStartEvent->Raise(this);
    m_levelSummaryManager->OnCheckpointStarted(checkpointId);
}

const LevelData* CoreLevel::CurrentLevelData() const {
    return m_loader->CurrentLevelData();
}

int CoreLevel::CurrentMoveAmount() const {
    return m_coreLevelManager->MovesAmount();
}

void CoreLevel::SetMoveCount(int moves) {
    m_moveCount = moves;
    m_coreLevelManager->SetMovesAmount(moves);
    // Sent last, so that a listener that asks for the moves already gets the new number.
    EventManager::Send(SimpleEvent::MovesAmountUpdated);
}

void CoreLevel::AddMoveCount(int moves) {
    // Starts from the manager's count and not from m_moveCount, so a change made directly on the
    // manager is kept.
    SetMoveCount(CurrentMoveAmount() + moves);
}

const CoreLevel::CheckpointMap& CoreLevel::CheckpointInstances() const {
    return m_loader->CheckpointInstances();
}

const CoreLevel::LevelObjectMap& CoreLevel::LevelObjectInstances() const {
    return m_loader->LevelObjectInstances();
}

const std::vector<Ref<SceneObject>>& CoreLevel::SpriteShapesInstances() const {
    return m_loader->SpriteShapesInstances();
}

RefBase CoreLevel::GetLevelInstance(int instanceId, const TypeInfo& type) const {
    // Id 0 means that nothing is referred to, which is normal and not logged. An id that is set
    // but unknown, or an object without the component, is logged as an error.
    if (instanceId == 0) return {};
    const Ref<LevelObject> object = LevelObjectInstances().GetOr(instanceId);
    if (!object) {
        Debug::LogErrorFormat("Level instance {0} not found of type {1}", instanceId, type.Name());
        return {};
    }
    const RefBase component =
        detail::FindFirst(object->GetSceneObject(), type, detail::SearchRange::Self, Inactive::Include);
    if (!component.IsAlive()) {
        Debug::LogErrorFormat("Component {0} not found on level instance {1}", type.Name(), instanceId);
    }
    return component;
}

Ref<LightReflectorComponent> CoreLevel::GetLightReflectorWithOrderNumber(int checkpointIndex, int orderNumber,
                                                                         int lightSourceId,
                                                                         bool checkLightSource) const {
    for (const auto& [id, object] : LevelObjectInstances()) {
        if (!object || object->CheckpointIndex() != checkpointIndex) continue;
        const Ref<LightReflectorComponent> reflector = object->GetLevelComponent<LightReflectorComponent>();
        if (!reflector || reflector->Data().orderNumber != orderNumber) continue;
        // A reflector with the right number but another light source does not end the search; a
        // later one may still fit. Without checkLightSource the first reflector with the number is
        // taken, and lightSourceId is ignored.
        if (!checkLightSource || reflector->Data().lightSourceId == lightSourceId) return reflector;
    }
    return {};
}

int CoreLevel::AddLevelObjectInstance(const Ref<LevelObject>& levelObject) {
    // Ids start at 1, because GetLevelInstance takes 0 for no object.
    return AddInstance(m_loader->LevelObjectInstances(), levelObject, 1);
}

int CoreLevel::AddCheckpointInstance(const Ref<Checkpoint>& checkpoint) {
    // Checkpoints are keyed by index, and those start at 0.
    return AddInstance(m_loader->CheckpointInstances(), checkpoint, 0);
}

void CoreLevel::RemoveLevelObjectInstance(const Ref<LevelObject>& levelObject) {
    // Compares the objects and not their ids, so nothing happens for an object that is not
    // registered. The id becomes free, and AddInstance may give it to a later object.
    m_loader->LevelObjectInstances().RemoveIf([&](const auto& entry) { return entry.second == levelObject; });
}
