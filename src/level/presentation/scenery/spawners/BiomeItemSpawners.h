/*
 * Splits the spawning of biome items into a shared base and small subclasses that differ only in
 * their Spawn. The base overrides Generate and holds the object factory and the container list.
 * Both are private, so a subclass gets its containers and items through the protected Create
 * helpers. The subclasses declared here add no state of their own.
 */
#pragma once

#include "engine/base/Vector.h"
#include "level/presentation/scenery/spawners/BiomeElementSpawner.h"

class BiomeParallaxItemContainer;
class BiomeStaticItemContainer;
class SceneObjectFactory;
class Transform;
struct BiomeForegroundStaticItemSettings;

// The spawners that put templates into containers. They go by a checkpoint's frame: the rectangle around its camera
// area that the widest and the tallest screens show.
class BiomeItemSpawner : public BiomeElementSpawner {
    DESCRIBED(BiomeItemSpawner, BiomeElementSpawner)
public:
    Observable<Containers> Generate(const CoreLevel& level) override;

protected:
    // An override returns nothing and cannot reach m_created, which is private to the base.
    virtual void Spawn(const CoreLevel& level) = 0;

    // Only declared in this header, so a call with a new T from another source file compiles but
    // links only if that T is instantiated beside the definition.
    template <class T>
    Ref<T> CreateContainer(const SceneObject* original);
    Ref<BiomeParallaxItemContainer> CreateParallaxContainer(const SceneObject* original, float speed, float zOffset);
    Ref<BiomeStaticItemContainer> CreateStaticContainer(const BiomeForegroundStaticItemSettings& item);
    // It is const and has no result, so it cannot change m_created and the caller gets no handle
    // to the item.
    void CreateItem(const SceneObject* original, Transform* parent, Vector3 worldPosition) const;

private:
    // As a member it outlives a single Spawn, so containers from an earlier run stay in it until
    // it is emptied or replaced.
    Containers m_created;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
};

class BiomeBackgroundSpawner : public BiomeItemSpawner {
    DESCRIBED(BiomeBackgroundSpawner, BiomeItemSpawner)

    void Spawn(const CoreLevel& level) override;
};

class BiomeBehindCartItemSpawner : public BiomeItemSpawner {
    DESCRIBED(BiomeBehindCartItemSpawner, BiomeItemSpawner)

    void Spawn(const CoreLevel& level) override;
};

class BiomeForegroundStaticItemSpawner : public BiomeItemSpawner {
    DESCRIBED(BiomeForegroundStaticItemSpawner, BiomeItemSpawner)

    void Spawn(const CoreLevel& level) override;
};

class BiomeForegroundDynamicItemSpawner : public BiomeItemSpawner {
    DESCRIBED(BiomeForegroundDynamicItemSpawner, BiomeItemSpawner)

    void Spawn(const CoreLevel& level) override;
};

class BiomeForegroundCameraFollowSpawner : public BiomeItemSpawner {
    DESCRIBED(BiomeForegroundCameraFollowSpawner, BiomeItemSpawner)

    void Spawn(const CoreLevel& level) override;
};

class BiomeLensFlareSpawner : public BiomeItemSpawner {
    DESCRIBED(BiomeLensFlareSpawner, BiomeItemSpawner)

    void Spawn(const CoreLevel& level) override;
};
