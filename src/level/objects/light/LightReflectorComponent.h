/*
 * Declares the reflector that a light source finds by order number, aims at through Position and
 * lights through Activate. Its saved data names a light source by id, which OnLevelDataLoaded
 * turns into a reference.
 */
#pragma once

#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "level/model/LevelObjectComponent.h"
#include "level/model/data/ComponentRecords.h"
#include "level/model/data/DataProvider.h"
#include "level/objects/light/LightInterfaces.h"

class CoreLevel;
class LightSourceComponent;

// A mirror in a beam's way. The reflectors of a checkpoint are numbered from 0.
class LightReflectorComponent : public LevelObjectComponent,
                                public IReflectable,
                                public ILevelDataLoaded,
                                public DataProvider<LightReflectorComponentData> {
    DESCRIBED(LightReflectorComponent, LevelObjectComponent)

public:
    int OrderNumber() const { return orderNumber; }
    int LightSourceId() const { return lightSourceId; }
    // Not set until OnLevelDataLoaded has run.
    Ref<LightSourceComponent> LightSource() const { return lightSource; }
    bool IsLit() const { return activated; }

    // The beam is aimed at this point and bends here, not where it touches the collider.
    Vector3 Position() const override { return GetTransform()->Position(); }
    void Activate(bool on) override;
    void OnLevelDataLoaded(CoreLevel& level) override;

private:
    void ApplyData(const LightReflectorComponentData& data) override;
    void FillData(LightReflectorComponentData& data) override;

    int orderNumber = 0;
    int lightSourceId = 0;
    Ref<LightSourceComponent> lightSource;
    // May be missing; Activate tests it before use.
    InjectSibling<ILightReflectableActivate> m_lightReflectableActivate;
    // The last value given to Activate, kept to tell a change from a repeat.
    bool activated = false;
};
