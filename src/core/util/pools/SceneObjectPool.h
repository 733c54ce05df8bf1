#pragma once

#include "core/util/runtime/SceneBehaviour.h"

#include <memory>
#include <unordered_map>
#include <vector>

// Reuses the instances of templates, one pool per template. It goes with its scene, and is made on first use unless the
// scene holds one with preloads. Instances are not injected, and are handed out active, still under the pool's object.
class SceneObjectPool : public SceneBehaviour {
    DESCRIBED(SceneObjectPool, SceneBehaviour)

public:
    struct PreloadConfig {
        DESCRIBED(PreloadConfig)

        Ref<SceneObject> original;
        int instances = 0;
    };

    SceneObjectPool();
    ~SceneObjectPool() override;

    static Ref<SceneObjectPool> Instance();

    // The instance that has been idle longest, or a new one.
    static Ref<SceneObject> New(const SceneObject* original);
    // From a ring of that many: when all are out it takes back the oldest, even from a user that still holds it. The
    // size only counts in the first call for a template.
    static Ref<SceneObject> New(const SceneObject* original, int maxPoolSize);
    // Tops up the idle instances to that number.
    static void PreAllocate(const SceneObject* original, int instances);
    // Gives an object back, or destroys it if no pool owns it.
    static void Dispose(SceneObject* object);

private:
    class Pool;
    class DynamicPool;
    class FixedRingBufferPool;

    void OnAwake() override;
    void OnDestroy() override;

    Pool* GetPool(int templateId) const;
    Pool& GetOrCreatePool(const SceneObject& original);
    // A pool that grows as it is asked for more.
    Pool& CreatePool(const SceneObject& original);
    // A ring of the size, which takes back its oldest instance when it is asked for one more.
    Pool& CreateFixedPool(const SceneObject& original, int size);

    std::vector<PreloadConfig> m_preloadConfigs;
    std::unordered_map<int, std::unique_ptr<Pool>> m_pools;
};
