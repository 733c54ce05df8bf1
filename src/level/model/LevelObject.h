#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/InlineList.h"
#include "engine/base/OrderedMap.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/model/data/DataProvider.h"
#include "level/model/data/PlacementRecords.h"

class ComponentFactory;
class CoreLevel;
class GameManager;
class ILevelObjectComponent;
class LevelObjectComponent;

// For components that react when the first bird of their checkpoint hits something.
class IFirstBirdHit {
public:
    virtual ~IFirstBirdHit() = default;
    virtual void OnFirstBirdHit() = 0;
};

// What the things placed within it give as their parent when a level is read from a scene.
class IParentProvider {
public:
    virtual ~IParentProvider() = default;
    virtual int InstanceId() const = 0;
};

// One thing in a level: a block, a pig, a goal. It keeps its sibling level components by class, and drives their life
// on behalf of the checkpoint that owns it.
class LevelObject : public Behaviour, public DataProvider<LevelObjectData>, public IParentProvider {
    DESCRIBED(LevelObject, Behaviour)

public:
    // T is a component's own class or one of its bases, never an interface. The first sibling wins a shared base.
    template <class T>
    Ref<T> GetLevelComponent() const {
        return RefAs<T>(FindLevelComponent(TypeOf<T>()));
    }
    template <class T>
    bool TryGetLevelComponent(Ref<T>& component) const {
        component = GetLevelComponent<T>();
        return component.IsAlive();
    }
    // A component that has been destroyed still counts.
    template <class T>
    bool HasLevelComponent() const {
        return HasLevelComponent(TypeOf<T>());
    }
    bool HasLevelComponent(const TypeInfo& type) const { return Parts().componentsDict.Contains(&type); }
    const std::vector<Ref<ILevelObjectComponent>>& GetLevelComponents() const { return Parts().components; }
    // Injects and initialises it; setting it up and starting it are the caller's. Empty when there is one already.
    template <class T>
    Ref<T> AddLevelComponent() {
        return RefAs<T>(AddLevelComponent(TypeOf<T>()));
    }

    // Unique within the run, and -1 until it is initialised. Not the instance id of its record.
    int Id() const { return m_id; }
    // The instance id of its record.
    int InstanceId() const override { return Data().instanceId; }
    bool Initialized() const { return m_id > 0; }
    int CheckpointIndex() const { return checkpointIndex; }
    void SetCheckpointIndex(int index) { checkpointIndex = index; }
    // The key of the template that it was made from; empty for a part of a larger template.
    std::string TemplateGuid() const;
    Vector2 Position() const { return GetTransform()->Position2D(); }
    void SetPosition(Vector2 position) { GetTransform()->SetPosition({position, 0}); }

    void UpdateData() { RefreshData(); }
    // Registers an object that was made during play with the level, which gives it an instance id.
    void SetInstanceData();

    void Initialize();
    void SetupLevelObject();
    void StartLevelObject();
    void OnBirdFirstHit();
    void FixedTick();
    // Whether FixedTick has anything to call; it can only gain something to call when a part is registered.
    bool HasFixedTicks() const { return !m_registry.fixedTicking.empty(); }
    // Counts the parts registered with any level object during the run.
    static std::uint64_t Registrations();

    // A part as its hook's list holds it: by address, so that calling it reads no handle. A part leaves the lists when
    // it is freed, and is passed over from the moment that it starts to die. One that is idle keeps its place, so
    // that it is called in the same order once it has work again; that mark shares the address's word, so that a
    // list of a block's parts fits where the list itself lies.
    class Hooked {
    public:
        Hooked() = default;
        explicit Hooked(LevelObjectComponent* part) : m_word(reinterpret_cast<std::uintptr_t>(part)) {}
        LevelObjectComponent* Part() const { return reinterpret_cast<LevelObjectComponent*>(m_word & ~IdleMark); }
        bool IsIdle() const { return (m_word & IdleMark) != 0; }
        void SetIdle(bool idle) { m_word = (m_word & ~IdleMark) | (idle ? IdleMark : 0); }

    private:
        static constexpr std::uintptr_t IdleMark = 1;
        std::uintptr_t m_word = 0;
    };
    // A block has four parts that tick: its physics, its material, and the two that clear it away. Held within the
    // list, they are read on the object's own lines.
    using Hooks = InlineList<Hooked, 4>;

private:
    friend class LevelObjectComponent;

    using Components = std::vector<Ref<ILevelObjectComponent>>;
    struct Registry {
        // Those that have the hook, or have not been called yet. First, so that the frame's two walks find their lists
        // on the lines of the object that the scripts' loop has asked for ahead.
        Hooks ticking, lateTicking, fixedTicking;
        bool isBuilt = false;
        Components components;
        OrderedMap<const TypeInfo*, Ref<Object>> componentsDict;

        std::array<Hooks*, 3> HookLists() { return {&ticking, &fixedTicking, &lateTicking}; }
    };

    void OnAwake() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnCopiedFrom(const Object& original) override;
    void ApplyData(const LevelObjectData& data) override;
    void FillData(LevelObjectData& data) override;

    Registry& Parts() const;
    void Register(const Ref<ILevelObjectComponent>& component) const;
    // For a part whose tick has nothing to do until something tells it otherwise.
    void SetTickIdle(const LevelObjectComponent& part, bool idle);
    void Unlist(const LevelObjectComponent& part);
    Object* FindLevelComponent(const TypeInfo& type) const;
    Object* AddLevelComponent(const TypeInfo& type);

    int checkpointIndex = 0;
    int m_id = -1;
    mutable Registry m_registry;
    InjectSiblings<IFirstBirdHit> m_firstBirdHits;
    InjectOptional<CoreLevel> m_coreLevel;
    InjectOptional<ComponentFactory> m_componentFactory;
    InjectOptional<GameManager> m_gameManager;
};
