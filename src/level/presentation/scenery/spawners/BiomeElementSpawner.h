#pragma once

#include <vector>

#include "engine/async/Observable.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

class BiomeController;
class BiomeManager;
class BiomeSettings;
class CoreLevel;
class SceneObject;

// The root of one piece of scenery.
class IBiomeItemContainer {
public:
    virtual ~IBiomeItemContainer() = default;

    virtual SceneObject* ContainerObject() const = 0;
};

// Makes one kind of scenery.
class IBiomeElementSpawner {
public:
    using Containers = std::vector<Ref<IBiomeItemContainer>>;

    virtual ~IBiomeElementSpawner() = default;

    // Gives what it made, once.
    virtual Observable<Containers> Generate(const CoreLevel& level) = 0;
    virtual bool IsReadyToGenerate() const = 0;
};

// Changes something of the level for its biome, before the scenery is made.
class IBiomeModifier {
public:
    virtual ~IBiomeModifier() = default;

    virtual void Activate(const CoreLevel& level) = 0;
};

// A spawner that is ready while there is an active biome.
class BiomeElementSpawner : public Object, public IBiomeElementSpawner, public IStartable {
    DESCRIBED(BiomeElementSpawner, Object)
public:
    void OnContextStart() override;
    bool IsReadyToGenerate() const override { return m_biomeSettings.IsAlive(); }

protected:
    Ref<BiomeSettings> m_biomeSettings;
    Inject<BiomeController> m_biomeController;
    Inject<BiomeManager> m_biomeManager;

private:
    void OnActiveSetting(const Ref<BiomeSettings>& settings) { m_biomeSettings = settings; }
};
