/*
 * Turns the JSON of a level into a scene of checkpoints, ground and objects. One routine does it
 * in fixed stages: read and validate, set the moves and difficulty, load the templates, build,
 * hand out the data, then run the callbacks. The stages share the parsed level data and two
 * registries, checkpoints by index and objects by instance id. Later stages look up there what
 * earlier ones added, so their order matters. Errors are thrown inside the routine and reach the
 * caller through the returned stream.
 */
#include "level/model/CoreLevelLoader.h"

#include "content/levels/LevelMetaDataConfig.h"
#include "core/events/EventManager.h"
#include "core/events/records/LevelEvents.h"
#include "core/services/IAddressableCache.h"
#include "core/util/logging/Debug.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/intro/IntroManager.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "level/assists/IInstigatorDamageAddendSetter.h"
#include "level/assists/ISafetyNetTryCount.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/CoreGameParameters.h"
#include "level/model/CoreLevelManager.h"
#include "level/model/LevelObject.h"
#include "level/model/LevelSoundBanks.h"
#include "level/model/TutorialReferenceItem.h"
#include "level/model/content/ILevelContentManager.h"
#include "level/model/data/CoreLevelSerializer.h"
#include "level/model/data/LevelValidation.h"
#include "level/model/terrain/SpriteShapeObject.h"
#include "level/presentation/scenery/biomes/BiomeManager.h"
#include "level/presentation/scenery/ground/SplineCombiner.h"

namespace {

// A new player cannot lose the level that leads to the welcome chest.
constexpr int WelcomeMoves = 99;

// The registry is copied, since a callback may add to it.
template <class Listener, class Registry>
void Notify(const Registry& registry, void (Listener::*callback)(CoreLevel&), CoreLevel& level) {
    // Owners that are gone are skipped, since an earlier callback may have destroyed them. An
    // object added during one pass misses that pass but is in the next, because each call takes a
    // new copy.
    for (const auto& owner : registry.Values()) {
        if (!owner) continue;
        for (const Ref<Listener>& listener : owner->template GetComponents<Listener>()) {
            ((*listener).*callback)(level);
        }
    }
}

// Goes through the whole tree below the parent and takes the first object whose place among its
// own siblings fits. The search can return the parent too, which is why it is ruled out first. The
// result is empty when nothing fits.
Ref<LevelObject> FindChild(const LevelObject& parent, int siblingIndex) {
    for (const Ref<LevelObject>& child : parent.GetComponentsInChildren<LevelObject>()) {
        if (child != &parent && child->GetTransform()->SiblingIndex() == siblingIndex) return child;
    }
    return {};
}

} // namespace

DESCRIBE(CoreLevelLoader) {
    INJECTS(m_coreLevel, m_sceneObjectFactory, m_levelMetaData, m_coreGameParameters, m_levelContentManager,
            m_addressableCache, m_introManager, m_biomeManager, m_instigatorDamageAddendSetter, m_safetyNetTryCount);
}

// Empties the registries but leaves the loaded templates, and it does not destroy scene objects.
// UnloadCurrentLevel does that before it calls this.
void CoreLevelLoader::Init() {
    m_checkpoints.clear();
    m_levelObjects.clear();
    spriteShapesInstances.clear();
    currentLevelData.reset();
    isLoading = false;
}

Observable<> CoreLevelLoader::LoadLevelFromJsonAsync(const std::string& levelName, LevelType levelType,
                                                     const std::string& json, const std::string& biomeOverride) {
    // Without an override, the biome follows from the level's number.
    if (biomeOverride.empty()) {
        m_biomeManager->LoadBiomeSettings(m_levelContentManager->GetLevelNumber(levelName));
    } else {
        m_biomeManager->LoadBiomeSettings(biomeOverride);
    }
    // Subscribed before the load starts, so the event cannot be missed. First limits it to one
    // run, and the delay moves the work to the frame after the event.
    m_bankPreload =
        EventManager::AsObservable<Event_OnLevelLoaded>().First().Delay(NextFrame()).Subscribe(this, [this] {
            PreloadAudioBanks();
        });
    // Set before the routine is created, so IsLoading is already true when the caller gets the
    // stream.
    isLoading = true;
    return InstantiateLevel(levelName, levelType, json).AsObservable().DoOnError([](const StreamError& error) {
        Debug::LogError("Error: " + error.Message());
    });
}

// The strings are taken by value on purpose. The routine pauses while templates load, and
// references to the caller's strings could be dead by the time it goes on.
Routine CoreLevelLoader::InstantiateLevel(std::string levelName, LevelType levelType, std::string json) {
    // Objects appear one after another, so physics stays paused until all are in place. Otherwise
    // the first ones could fall or collide before their supports exist.
    Physics::SetPaused(true);
    currentLevelData = CoreLevelSerializer::LoadLevelDataFromJson(json);
    if (!currentLevelData) throw std::runtime_error("The level " + levelName + " is empty");
    ValidateLevel(*currentLevelData);
    ApplyLevelValues(levelName, levelType);

    // The only point where this routine waits. From here on the whole level is built in one go, so
    // other code cannot see it half made between two stages.
    co_await LoadTemplates();
    // Checkpoints come first because objects are created beneath them. Parented objects follow the
    // free ones, since they are found through a registered parent. Component data comes after
    // both, when the ids can be resolved.
    BuildCheckpoints();
    BuildGround();
    BuildObjects();
    ResolveParentedObjects();
    SetLevelData();
    RunCallbacks();

    m_instigatorDamageAddendSetter->TrySetInstigatorDamageAddend(levelName, m_coreLevel->LevelDifficulty(), levelType,
                                                                 m_safetyNetTryCount->GetTryCount(levelType),
                                                                 m_levelObjects.Values());
    // The loading flag is still true for listeners to this event, and physics is still paused.
    EventManager::Send(Event_OnBeforeLevelLoaded(m_coreLevel));
    isLoading = false;
    Physics::SetPaused(false);
    // Objects were placed through their transforms while physics was paused, so the physics side
    // is brought up to date at once.
    Physics::SyncTransforms();
}

void CoreLevelLoader::ApplyLevelValues(const std::string& levelName, LevelType levelType) {
    const LevelData& file = *currentLevelData;
    const LevelMetaData::LevelMetaDataItem* meta = m_levelMetaData->Data().GetLevelMetaItem(levelName);
    // The metadata wins over the level file wherever it has an entry. An entry with 0 moves
    // therefore fails below, even if the file itself has 25.
    const int moves = meta ? meta->MoveCount : file.moveCount;
    if (moves <= 0) throw std::runtime_error("The level is damaged: it has no moves");
    const auto tag = meta ? static_cast<LevelDifficultyTag>(meta->LevelDifficultyTag) : file.levelDifficultyTag;

    CoreLevelManager& manager = *m_coreLevel->Manager();
    manager.ResetBeforeLoadLevel();
    manager.SetMovesBase(moves);
    // The higher version counts: file 3 and metadata 5 give 5. Without metadata the 0 leaves the
    // file's version in place.
    manager.SetCurrentLevelVersion(std::max(file.version, meta ? meta->Version : 0));
    // Base and current moves start out equal. The steps below change only the current count, so
    // the base keeps the number before balancing.
    m_coreLevel->SetMoveCount(moves);
    m_coreLevel->SetLevelDifficulty(meta ? static_cast<LevelDifficulty>(meta->LevelDifficulty) : file.levelDifficulty);
    m_coreLevel->SetLevelDifficultyTag(levelType == LevelType::SLT ? LevelDifficultyTag::Normal : tag);
    m_coreLevel->SetLevelType(levelType);

    // In the editor a level keeps the moves it was written with.
    if (levelType != LevelType::EditorMode) BalanceMoves(levelName, levelType);
    // Has to be last, as it replaces the result of the balancing above instead of adding to it.
    if (m_introManager->WelcomeStarChestActive()) m_coreLevel->SetMoveCount(WelcomeMoves);
}

// The level's own modification is applied first, then the end-game change with its minimum. For
// example, 20 moves with a modification of -4 become 16, an end-game change of -8 makes 8, and a
// minimum of 10 lifts that to 10. In the other order the modification could push the count below
// the minimum again.
void CoreLevelLoader::BalanceMoves(const std::string& levelName, LevelType levelType) {
    const CoreGameParameterData& parameters = m_coreGameParameters->Data();
    const std::optional<LevelModificationData> modification = m_levelContentManager->GetLevelModification(levelName);
    if (parameters.EnableAutoBalancer && modification) {
        m_coreLevel->Manager()->SetCurrentLevelModificationData(*modification);
        m_coreLevel->AddMoveCount(modification->movesModification);
    }
    if (levelType == LevelType::EndGameEvent) {
        const int change = m_coreGameParameters->GetEndGameMovesModification(m_coreLevel->LevelDifficulty());
        m_coreLevel->SetMoveCount(std::max(m_coreLevel->CurrentMoveAmount() + change, parameters.EndGameMinimumMoves));
    }
}

// All of them before anything is built, so that objects are made in the file's order and a run repeats.
Routine CoreLevelLoader::LoadTemplates() {
    // Many records share a template, and the set has each requested once.
    std::set<std::string> guids;
    const auto collect = [&guids](const auto& records) {
        for (const auto& record : records) {
            // A parented object is part of its parent's template, so there is nothing to load for
            // it.
            if (!record.HasParent()) guids.insert(record.templateGuid);
        }
    };
    collect(currentLevelData->checkpoints);
    collect(currentLevelData->spriteShapes);
    collect(currentLevelData->levelObjects);

    const IAddressableCache::Keys keys(guids.begin(), guids.end());
    const auto loaded = co_await m_addressableCache->LoadAssets<SceneObject>(keys, AutoRelease::WhenEnteringMeta);
    for (const auto& [guid, original] : loaded) {
        // Init does not empty this table, so a guid can already be in it; Set then puts the new
        // original in its place.
        LevelObjectTemplates.Set(guid, original);
    }
}

Ref<SceneObject> CoreLevelLoader::InstantiateTemplateToLevel(SceneObject* root, const SceneObject* original) {
    if (!original) return {};
    // The copy starts at x and y 0 without rotation, but keeps the template's depth.
    return m_sceneObjectFactory->Create(original, {0, 0, original->GetTransform()->Position().z}, 0,
                                        root->GetTransform());
}

template <class T>
Ref<T> CoreLevelLoader::InstantiateAs(const std::string& guid, SceneObject* parent) {
    const Ref<SceneObject> original = GetTemplateForGuid(guid);
    // Tested on the original, before a copy is made, so a wrong template leaves no stray object in
    // the level.
    if (!original || !original->GetComponent<T>()) {
        throw std::runtime_error(Format("The template {0} is no {1}", guid, TypeOf<T>().Name()));
    }
    return InstantiateTemplateToLevel(parent, original)->GetComponent<T>();
}

void CoreLevelLoader::BuildCheckpoints() {
    for (const CheckpointData& record : currentLevelData->checkpoints) {
        // The checkpoint is registered under the index from its record, which is what the objects'
        // checkpointIndex refers to.
        const Ref<Checkpoint> checkpoint = InstantiateAs<Checkpoint>(record.templateGuid, m_coreLevel->LevelRoot());
        checkpoint->SetData(record);
        m_checkpoints.Add(record.index, checkpoint);
    }
}

void CoreLevelLoader::BuildGround() {
    std::vector<SpriteShapeObjectData> merged;
    std::vector<SpriteShapeObjectData> separate;
    for (const SpriteShapeObjectData& record : currentLevelData->spriteShapes) {
        (record.excludeFromCombining ? separate : merged).push_back(record);
    }
    // Only shapes that allow it are combined; the others are added behind the result unchanged. Of
    // five shapes with two excluded, three go to the combiner. The number of instances can thus
    // differ from the number of records.
    merged = SplineCombiner::GetCombinedSpriteShapes(std::move(merged));
    merged.insert(merged.end(), separate.begin(), separate.end());

    for (const SpriteShapeObjectData& record : merged) {
        const auto shape = InstantiateAs<SpriteShapeObject>(record.templateGuid, m_coreLevel->LevelRoot());
        shape->SetData(record);
        spriteShapesInstances.push_back(shape->GetSceneObject());
    }
}

void CoreLevelLoader::BuildObjects() {
    for (const LevelObjectData& record : currentLevelData->levelObjects) {
        // Already in the scene as part of its parent; ResolveParentedObjects gives it its data.
        if (record.HasParent()) continue;
        SceneObject* checkpoint = m_checkpoints.At(record.checkpointIndex)->GetSceneObject();
        const Ref<LevelObject> object = InstantiateAs<LevelObject>(record.templateGuid, checkpoint);
        // Read before SetData, so that the template's depth survives whatever the record does to
        // the position. An object at (4, 1) whose template lies at depth -2 ends up at (4, 1, -2).
        const float depth = object->GetTransform()->Position().z;
        object->SetData(record);
        object->GetTransform()->SetPosition({object->Position(), depth});
        Register(object);
    }
}

// Of two objects with one id, the second stays in the level but cannot be referred to.
void CoreLevelLoader::Register(const Ref<LevelObject>& object) {
    const int instanceId = object->Data().instanceId;
    // An object that is refused here is not bound either, so its components never take an id that
    // belongs to another object.
    if (!m_levelObjects.TryAdd(instanceId, object)) return;
    for (const Ref<ILevelObjectBindable>& bindable : object->GetComponents<ILevelObjectBindable>()) {
        bindable->BindToLevelObject(instanceId);
    }
}

// Children are registered as the loop goes. If a child is itself a parent, its record has to come
// before those of its own children, or they will not find it.
void CoreLevelLoader::ResolveParentedObjects() {
    for (LevelObjectData& record : currentLevelData->levelObjects) {
        const Ref<LevelObject> parent = m_levelObjects.GetOr(record.parentInstanceId);
        const Ref<LevelObject> child = record.HasParent() && parent ? FindChild(*parent, record.siblingIndex) : nullptr;
        // A record is passed over when it has no parent, when the parent is unknown or when no
        // child has that sibling index.
        if (!child) continue;
        // The record is overwritten with the placement from the template and the parent's
        // checkpoint, so SetData leaves the child where its parent's template has it. This is why
        // the loop takes the records by non-const reference.
        record.position = child->GetTransform()->LocalPosition();
        record.rotation = child->GetTransform()->LocalRotation();
        record.checkpointIndex = parent->CheckpointIndex();
        child->SetData(record);
        Register(child);
    }
}

void CoreLevelLoader::SetLevelData() {
    // No template carries a tutorial's key: the level gives one to the few objects that its tutorials name.
    for (const TutorialReferenceItemData& record : currentLevelData->tutorialReferenceItems) {
        const Ref<LevelObject> object = m_levelObjects.GetOr(record.instanceId);
        // Adds the component at most once per object, and before the pass below, which can only
        // hand data to components that are already there.
        if (object && !object->GetComponent<TutorialReferenceItem>()) {
            object->GetSceneObject()->AddComponent<TutorialReferenceItem>();
        }
    }
    // Runs once for each kind of component record. The type of the record selects the provider on
    // the object, so a new kind needs no code here. Records without an object or a matching
    // provider are passed over.
    currentLevelData->ForEachComponentList([this]<class Record>(const std::vector<Record>& records) {
        for (const Record& record : records) {
            const Ref<LevelObject> object = m_levelObjects.GetOr(record.instanceId);
            if (!object) continue;
            if (const auto provider = object->GetComponent<IDataProvider<Record>>()) provider->SetData(record);
        }
    });
}

void CoreLevelLoader::RunCallbacks() {
    // Each pass ends before the next begins: checkpoints are all prepared before data callbacks
    // run, and every registered object has had OnLevelDataLoaded before the first
    // OnLevelDataLoadCompleted. A completed callback can therefore rely on the state of other
    // objects.
    Notify(m_checkpoints, &ILevelCheckpointPrepare::OnCheckpointPrepare, *m_coreLevel);
    Notify(m_checkpoints, &ILevelDataLoaded::OnLevelDataLoaded, *m_coreLevel);
    Notify(m_levelObjects, &ILevelDataLoaded::OnLevelDataLoaded, *m_coreLevel);
    Notify(m_levelObjects, &ILevelDataLoadCompleted::OnLevelDataLoadCompleted, *m_coreLevel);

    for (const auto& [index, checkpoint] : m_checkpoints) {
        // Tested after the callbacks, so a camera area that is set up during them still counts.
        if (!checkpoint->CameraArea()) throw std::runtime_error(Format("Checkpoint {0} has no camera area", index));
    }
}

void CoreLevelLoader::PreloadAudioBanks() {
    // The function passed in tells whether a checkpoint of this level uses a template. It needs
    // the filled registry, which is why this runs after the load and not at its start.
    PreloadLevelSoundBanks([this](const std::string& guid) {
        return std::ranges::any_of(m_checkpoints,
                                   [&](const auto& entry) { return entry.second->UsesTemplateWithGuid(guid); });
    });
}

void CoreLevelLoader::UnloadCurrentLevel() {
    // Everything built by the loader sits beneath the level root, directly or under a checkpoint,
    // so destroying the root's children removes the whole level.
    for (const Ref<Transform>& child : m_coreLevel->LevelRoot()->GetTransform()->Children()) {
        Destroy(child->GetSceneObject());
    }
    // Init clears the loading flag. It is put back, so that unloading while a load is under way
    // does not make IsLoading report false.
    const bool wasLoading = isLoading;
    Init();
    isLoading = wasLoading;
}
