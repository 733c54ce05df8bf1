#include "level/model/LevelObject.h"

#include "core/util/logging/Debug.h"
#include "core/util/scene/LevelFactories.h"
#include "engine/assets/KeyedAssets.h"
#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"
#include "level/flow/GameManager.h"
#include "level/model/CoreLevel.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/components/MarkerComponents.h"

#include <algorithm>
#include <unordered_map>

namespace {

PerRun<int> spawnBlockId;
PerRun<std::uint64_t> s_registrations;
// The keys of the templates by their names. Each copy of a template asks for its key, and a level makes thousands.
PerRun<std::unordered_map<std::string, std::string>> s_templateGuids;

// An idle part's mark takes the lowest bit of its address.
static_assert(alignof(LevelObjectComponent) > 1);

// By index, because a hook may add components, or take its own off the list.
void Call(const std::vector<Ref<ILevelObjectComponent>>& components, void (ILevelObjectComponent::*hook)()) {
    for (size_t index = components.size(); index-- > 0;) {
        if (ILevelObjectComponent* component = components[index]) (component->*hook)();
    }
}

void Call(const LevelObject::Hooks& hooks, void (ILevelObjectComponent::*hook)()) {
    // The parts lie apart in memory: asking for all of them first lets their loads overlap.
    for (const LevelObject::Hooked entry : hooks) {
        if (!entry.IsIdle()) __builtin_prefetch(entry.Part());
    }
    for (size_t index = hooks.size(); index-- > 0;) {
        // A tick that took several parts off the list leaves fewer than there were.
        if (index >= hooks.size()) continue;
        const LevelObject::Hooked entry = hooks[index];
        LevelObjectComponent* const part = entry.Part();
        if (part && !entry.IsIdle() && !part->IsDying()) (static_cast<ILevelObjectComponent*>(part)->*hook)();
    }
}

} // namespace

DESCRIBE(LevelObject) {
    FIELDS(checkpointIndex);
    STATE(m_id);
    INJECTS(m_firstBirdHits, m_coreLevel, m_componentFactory, m_gameManager);
}

void LevelObject::OnAwake() {
    Parts();
}

// Built on first use, so that templates and objects that have not woken answer too.
LevelObject::Registry& LevelObject::Parts() const {
    if (!std::exchange(m_registry.isBuilt, true)) {
        // Found by the object's list of classes, with no list of them made: a level builds thousands of these.
        const SceneObject& object = *GetSceneObject();
        const TypeInfo& part = TypeOf<ILevelObjectComponent>();
        const std::size_t count =
            std::ranges::count_if(object.ComponentTypes(), [&part](const TypeInfo* type) { return type->IsA(part); });
        // Each list takes its room once.
        m_registry.components.reserve(count);
        for (Hooks* list : m_registry.HookLists()) {
            list->reserve(count);
        }
        // A part is listed under its class and that class's bases, most often one or two.
        m_registry.componentsDict.reserve(2 * count);
        for (std::size_t index = 0; index < object.Components().size(); ++index) {
            if (object.ComponentTypes()[index]->IsA(part)) {
                Register(RefAs<ILevelObjectComponent>(object.Components()[index]));
            }
        }
    }
    return m_registry;
}

std::uint64_t LevelObject::Registrations() {
    return *s_registrations;
}

void LevelObject::Register(const Ref<ILevelObjectComponent>& component) const {
    ++*s_registrations;
    m_registry.components.push_back(component);
    Object* object = component.GetObject();
    // By the described bases, which is several times quicker than the language's cast across these classes.
    LevelObjectComponent* const part = RefAs<LevelObjectComponent>(object).Get();
    if (!part)
        throw std::logic_error(Format("{0} is a level component that does not derive from LevelObjectComponent",
                                      object->GetTypeInfo().Name()));
    part->m_listedBy = const_cast<LevelObject*>(this);
    for (Hooks* list : m_registry.HookLists())
        list->push_back(Hooked(part));
    const TypeInfo& ownClass = object->GetTypeInfo();
    for (const TypeInfo* type = &ownClass; type; type = type->Base()) {
        if (*type == TypeOf<LevelObjectComponent>() || !type->IsA(TypeOf<ILevelObjectComponent>())) break;
        if (!m_registry.componentsDict.TryAdd(type, object)) {
            Debug::LogErrorFormat(
                "Multiple components of same base type is attached to {0}, this is probably unwanted\n"
                "Conflicting type '{1}' in '{2}'",
                Name(), type->Name(), ownClass.Name());
        }
    }
}

void LevelObject::SetTickIdle(const LevelObjectComponent& part, bool idle) {
    for (Hooked& entry : Parts().ticking) {
        if (entry.Part() == &part) entry.SetIdle(idle);
    }
}

void LevelObject::Unlist(const LevelObjectComponent& part) {
    for (Hooks* list : m_registry.HookLists()) {
        list->erase_if([&part](Hooked entry) { return entry.Part() == &part; });
    }
}

Object* LevelObject::FindLevelComponent(const TypeInfo& type) const {
    const Ref<Object>* component = Parts().componentsDict.Find(&type);
    return component ? component->Get() : nullptr;
}

Object* LevelObject::AddLevelComponent(const TypeInfo& type) {
    if (HasLevelComponent(type)) return nullptr;
    const auto component = m_componentFactory->Create(GetSceneObject(), type).As<ILevelObjectComponent>();
    component->Initialize();
    Register(component);
    return component.GetObject();
}

void LevelObject::Initialize() {
    m_id = ++*spawnBlockId;
    GetSceneObject()->SetName(Format("{0}_id_{1}", Name(), m_id));
    if (HasLevelComponent<NotInitializableComponent>()) {
        m_registry.components.clear();
        std::ranges::for_each(m_registry.HookLists(), &Hooks::clear);
    }
    Call(Parts().components, &ILevelObjectComponent::Initialize);
}

void LevelObject::SetupLevelObject() {
    Call(Parts().components, &ILevelObjectComponent::Setup);
}

void LevelObject::StartLevelObject() {
    Call(Parts().components, &ILevelObjectComponent::StartLevelObject);
    if (m_gameManager && m_gameManager->FirstBirdHit()) OnBirdFirstHit();
}

void LevelObject::OnBirdFirstHit() {
    for (size_t index = m_firstBirdHits.size(); index-- > 0;) {
        if (m_firstBirdHits[index]) m_firstBirdHits[index]->OnFirstBirdHit();
    }
}

void LevelObject::FixedTick() {
    if (Initialized()) Call(m_registry.fixedTicking, &ILevelObjectComponent::FixedTick);
}

void LevelObject::OnFrame() {
    if (Initialized()) Call(m_registry.ticking, &ILevelObjectComponent::Tick);
}

void LevelObject::OnLateFrame() {
    if (Initialized()) Call(m_registry.lateTicking, &ILevelObjectComponent::LateTick);
}

std::string LevelObject::TemplateGuid() const {
    const bool isTemplateRoot = GetSceneObject()->IsTemplate() && !GetTransform()->Parent();
    if (!isTemplateRoot) return Data().templateGuid;
    auto [known, isNew] = s_templateGuids->try_emplace(Name());
    if (isNew) known->second = KeyedAssets::GuidOf(Name());
    return known->second;
}

void LevelObject::OnCopiedFrom(const Object& original) {
    Data().templateGuid = static_cast<const LevelObject&>(original).TemplateGuid();
}

void LevelObject::SetInstanceData() {
    if (!m_coreLevel || !m_coreLevel->IsInitialized() || m_coreLevel->IsLoading()) return;
    if (const int id = m_coreLevel->AddLevelObjectInstance(this); id > 0) Data().instanceId = id;
}

// A physics body follows its transform.
void LevelObject::ApplyData(const LevelObjectData& data) {
    GetTransform()->SetLocalPosition({data.position, 0});
    GetTransform()->SetLocalRotation(data.rotation);
    checkpointIndex = data.checkpointIndex;
}

void LevelObject::FillData(LevelObjectData& data) {
    if (const Transform* parent = GetTransform()->Parent()) {
        const Ref<IParentProvider> owner = parent->GetComponentInParent<IParentProvider>();
        data.parentInstanceId = owner ? owner->InstanceId() : 0;
        data.siblingIndex = GetTransform()->SiblingIndex();
    }
    data.position = GetTransform()->LocalPosition();
    data.rotation = GetTransform()->LocalRotation();
    data.checkpointIndex = checkpointIndex;
}
