/*
 * Copies data assets by their described fields and runs their enable and disable hooks, the copy
 * being enabled only once its fields are filled.
 */
#include "engine/scene/DataAsset.h"

#include "engine/base/Guarded.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Engine.h"

DESCRIBE(DataAsset) {}

Ref<DataAsset> DataAsset::CopyAsset(const DataAsset& original) {
    const TypeInfo& type = original.GetTypeInfo();
    const Ref<DataAsset> copy = Adopt(type.CreateObject()).As<DataAsset>();
    copy->SetName(original.Name());

    CloneMap clones;
    clones.Add(original, *copy);
    CopyFields(dynamic_cast<void*>(copy.Get()), dynamic_cast<const void*>(&original), type, clones);
    ObjectAccess::CopiedFrom(*copy, original);
    copy->Enable();
    return copy;
}

void DataAsset::Enable() {
    m_isEnabled = true;
    Guarded(Name(), [this] { OnEnable(); });
}

void DataAsset::Dismantle() {
    // The flag is cleared before the hook runs, so a nested call cannot run OnDisable twice. A
    // killed run skips the hook but still ends the lifetime.
    if (std::exchange(m_isEnabled, false) && !Engine::IsKilled()) {
        Guarded(Name(), [this] { OnDisable(); });
    }
    EndLifetime();
}
