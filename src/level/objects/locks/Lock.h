#pragma once

#include "engine/async/Task.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "level/model/data/ComponentRecords.h"

#include <string>
#include <vector>

class CameraController;
class CoreLevel;
class FXManager;
class GameDatabase;
class GameManager;
class KeyComponent;
class LevelObject;
class LevelUI;
class SceneObjectFactory;

// Beside a Chain: its lock. Each of its keys that is destroyed flies to it, and the last one opens it.
class Lock : public Behaviour {
    DESCRIBED(Lock, Behaviour)

public:
    using Variant = ::LockVariant;
    static constexpr int KEY_LIMIT = 3;

    static std::string VariantToSkin(Variant variant);

    bool HasLock() const { return m_hasLock; }
    void SetHasLock(bool hasLock) { m_hasLock = hasLock; }
    Variant LockVariant() const { return m_variant; }
    void SetVariant(Variant variant) { m_variant = variant; }
    const std::string& TutorialReferenceId() const { return m_tutorialReferenceId; }
    void SetTutorialReferenceId(std::string id) { m_tutorialReferenceId = std::move(id); }
    const std::vector<int>& KeysId() const { return m_keysId; }
    void SetKeysId(std::vector<int> ids) { m_keysId = std::move(ids); }

    int TargetAmount() const { return static_cast<int>(m_keys.size()); }
    int CollectedAmount() const { return m_collected; }
    bool IsUnlocked() const { return m_collected >= TargetAmount(); }

    // Takes the ids of the keys that it holds, for its chain's record.
    void SetData();
    // Finds the keys; those that the level lacks are not needed.
    void OnLevelDataLoaded(const CoreLevel& level);
    void CreateLock(const LevelObject& link, int checkpointIndex);
    // Ends when the key has been counted, or at once if it is not one of its own.
    Routine Collect(Ref<LevelObject> keyObject);

private:
    void OnDestroy() override;
    void CreateTutorialReference();
    Routine Fly(Ref<KeyComponent> key);
    void CollectInternal();
    Routine Open();

    Ref<SceneObject> m_openParticles;
    Ref<SceneObject> m_flyKeyParticle;
    bool m_hasLock = false;
    Variant m_variant = Variant::First;
    std::string m_tutorialReferenceId;

    Inject<GameDatabase> m_gameDatabase;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<LevelUI> m_ui;
    Inject<CameraController> m_cameraController;
    Inject<GameManager> m_gameManager;
    Inject<FXManager> m_fxManager;

    std::vector<int> m_keysId;
    std::vector<Ref<KeyComponent>> m_keys;
    int m_collected = 0;
    bool m_completed = false;
    Ref<LevelObject> m_spawnedLock;
};
