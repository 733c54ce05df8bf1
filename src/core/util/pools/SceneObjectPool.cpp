/*
 * Hands out clones of templates and takes them back for reuse, with one pool per template instance
 * id. Each clone carries its template's id in a PooledSceneObject, so Dispose can find the pool
 * from the object alone. Pool::New asks the subclass for an instance and then activates it;
 * Pool::Dispose deactivates it, puts it back under the pool's parent and then offers it to the
 * subclass. The static calls share the SceneObjectPool in s_instance, which OnAwake sets and
 * OnDestroy clears.
 */
#include "core/util/pools/SceneObjectPool.h"

#include "core/util/logging/Debug.h"
#include "core/util/pools/PooledSceneObject.h"
#include "core/util/scene/ComponentHelper.h"
#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <deque>

namespace {

PerRun<Ref<SceneObjectPool>> s_instance;

} // namespace

// The instances of one template. They are cloned from an inactive copy of it, so they wake only when handed out.
class SceneObjectPool::Pool {
public:
    Pool(const SceneObject& original, Transform* parent)
        : m_template(Instantiate(&original, Vector3(0), 0, parent)),
          m_templateInstanceId(original.InstanceId()),
          m_parent(parent) {
        // The marker goes on the copy, not on the caller's original. CreateInstance relies on each
        // clone bringing its own along.
        ComponentHelper::EnsureComponent<PooledSceneObject>(m_template)->SetPooled(true);
    }
    virtual ~Pool() = default;

    Ref<SceneObject> New() {
        const Ref<PooledSceneObject> instance = GetInstance();
        const Ref<SceneObject> object = instance->GetSceneObject();
        instance->SetPooled(false);
        return object;
    }

    void Dispose(PooledSceneObject& instance) {
        instance.SetPooled(true);
        // A user may have moved it under another parent, so it returns to the pool's before it
        // counts as idle.
        instance.GetTransform()->SetParent(m_parent, Keep::Local);
        ReleaseInstance(instance);
    }

    // The idle instances waiting to be handed out.
    virtual int InstanceCount() const { return 0; }
    virtual void CreateInstances(int /*count*/) {}
    // Asks only for the shortfall: with 3 idle and 5 wanted, 2 are made. With 7 idle the count is
    // -2, and the loop in DynamicPool makes none.
    void TopUp(int idleInstances) { CreateInstances(idleInstances - InstanceCount()); }

protected:
    Ref<PooledSceneObject> CreateInstance() const {
        const auto instance = Instantiate(m_template.Get(), m_parent.Get())->GetComponent<PooledSceneObject>();
        // The id of the caller's template, not of the inactive copy, because the pools are keyed
        // by it.
        instance->SetPoolId(m_templateInstanceId);
        return instance;
    }

private:
    virtual Ref<PooledSceneObject> GetInstance() = 0;
    virtual void ReleaseInstance(PooledSceneObject& /*instance*/) {}

    Ref<SceneObject> m_template;
    int m_templateInstanceId;
    Ref<Transform> m_parent;
};

// A queue of idle instances without an upper bound. Those in use are not tracked here and come
// back only through Dispose.
class SceneObjectPool::DynamicPool : public Pool {
public:
    using Pool::Pool;

    int InstanceCount() const override { return static_cast<int>(m_idle.size()); }

    void CreateInstances(int count) override {
        for (int made = 0; made < count; ++made) {
            m_idle.push_back(CreateInstance());
        }
    }

private:
    Ref<PooledSceneObject> GetInstance() override {
        // An idle instance can be destroyed while it waits, which leaves an empty reference in the
        // queue. Such entries are dropped until a live one turns up.
        while (!m_idle.empty()) {
            const Ref<PooledSceneObject> instance = m_idle.front();
            m_idle.pop_front();
            if (instance) {
                return instance;
            }
        }
        return CreateInstance();
    }

    // Given back twice, it would be handed to two users.
    void ReleaseInstance(PooledSceneObject& instance) override {
        if (std::ranges::find(m_idle, Ref(&instance)) == m_idle.end()) {
            m_idle.emplace_back(&instance);
        }
    }

    std::deque<Ref<PooledSceneObject>> m_idle;
};

// Keeps its instances in their slots, in use or not, and walks the slots in a circle. With 3
// slots, successive calls use 0, 1, 2 and then 0 again.
class SceneObjectPool::FixedRingBufferPool : public Pool {
public:
    FixedRingBufferPool(const SceneObject& original, Transform* parent, int size)
        : Pool(original, parent), m_slots(std::max(1, size)) {
        // A size of 0 or less still gets one slot, since GetInstance takes the index modulo the
        // slot count. Nothing is created here then, and the slot is filled on first use.
        std::generate_n(m_slots.begin(), size, [this] { return CreateInstance(); });
    }

private:
    Ref<PooledSceneObject> GetInstance() override {
        Ref<PooledSceneObject>& slot = m_slots[m_ringIndex];
        m_ringIndex = (m_ringIndex + 1) % m_slots.size();
        if (slot) {
            // Its user may still hold it. Going through Dispose switches it off and resets its
            // parent before New switches it on again.
            Dispose(*slot);
        } else {
            slot = CreateInstance();
        }
        return slot;
    }

    std::vector<Ref<PooledSceneObject>> m_slots;
    size_t m_ringIndex = 0;
};

DESCRIBE(SceneObjectPool::PreloadConfig) {
    // Paired by hand because "template" is a C++ keyword, so the member cannot carry that name.
    type.Field("template", &PreloadConfig::original);
    FIELDS(instances);
}

DESCRIBE(SceneObjectPool) {
    FIELDS(m_preloadConfigs);
}

// Defined here because the map's unique_ptr needs the complete Pool type to delete it, and the
// header only declares that type.
SceneObjectPool::SceneObjectPool() = default;
SceneObjectPool::~SceneObjectPool() = default;

Ref<SceneObjectPool> SceneObjectPool::Instance() {
    return *s_instance ? *s_instance : SceneObject::Create("SceneObjectPool")->AddComponent<SceneObjectPool>();
}

Ref<SceneObject> SceneObjectPool::New(const SceneObject* original) {
    return Instance()->GetOrCreatePool(*Ref(original)).New();
}

Ref<SceneObject> SceneObjectPool::New(const SceneObject* original, int maxPoolSize) {
    const Ref<SceneObjectPool> self = Instance();
    const int id = Ref(original)->InstanceId();
    Pool* pool = self->GetPool(id);
    if (!pool) {
        pool = &self->CreateFixedPool(*original, maxPoolSize);
    } else if (dynamic_cast<DynamicPool*>(pool)) {
        // Only reported: the dynamic pool still serves the request, without a limit on the number
        // of instances.
        Debug::LogErrorFormat("[SceneObjectPool] A dynamic pool already exists for {0}", original->Name());
    }
    return pool->New();
}

void SceneObjectPool::PreAllocate(const SceneObject* original, int instances) {
    Instance()->GetOrCreatePool(*Ref(original)).TopUp(instances);
}

void SceneObjectPool::Dispose(SceneObject* object) {
    if (!object) {
        return;
    }
    const auto marker = object->GetComponent<PooledSceneObject>();
    // Reads s_instance directly, since Instance() would create a pool just to give something back.
    // An object without a marker, or whose pool is not found, is destroyed.
    if (Pool* pool = marker && *s_instance ? (*s_instance)->GetPool(marker->PoolId()) : nullptr) {
        pool->Dispose(*marker);
    } else {
        Destroy(object);
    }
}

void SceneObjectPool::OnAwake() {
    if (*s_instance) {
        // The first one to wake stays. A later one removes itself before it preloads anything.
        Destroy(this);
        return;
    }
    *s_instance = this;
    for (const PreloadConfig& config : m_preloadConfigs) {
        GetOrCreatePool(*config.original).TopUp(config.instances);
    }
}

void SceneObjectPool::OnDestroy() {
    // A duplicate turned away in OnAwake must not clear the entry of the one in use.
    if (*s_instance == this) {
        *s_instance = nullptr;
    }
    Super::OnDestroy();
}

SceneObjectPool::Pool* SceneObjectPool::GetPool(int templateId) const {
    const auto found = m_pools.find(templateId);
    return found == m_pools.end() ? nullptr : found->second.get();
}

SceneObjectPool::Pool& SceneObjectPool::GetOrCreatePool(const SceneObject& original) {
    Pool* pool = GetPool(original.InstanceId());
    return pool ? *pool : CreatePool(original);
}

SceneObjectPool::Pool& SceneObjectPool::CreatePool(const SceneObject& original) {
    // The map holds the pool through a unique_ptr, so the returned reference stays valid when the
    // map grows.
    return *m_pools.emplace(original.InstanceId(), std::make_unique<DynamicPool>(original, GetTransform()))
                .first->second;
}

SceneObjectPool::Pool& SceneObjectPool::CreateFixedPool(const SceneObject& original, int size) {
    return *m_pools
                .emplace(original.InstanceId(), std::make_unique<FixedRingBufferPool>(original, GetTransform(), size))
                .first->second;
}
