#pragma once

#include "engine/reflect/Described.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Destroy.h"

// An asset that is just its described fields, authored in `name.data.json`: tuning, tables, and services with tuning.
// It lasts until it is destroyed or the run ends.
class DataAsset : public Asset {
    DESCRIBED(DataAsset, Asset)

public:
    template <class T>
    static Ref<T> Create() {
        const Ref<T> asset = Adopt(std::make_unique<T>());
        static_cast<DataAsset&>(*asset).Enable();
        return asset;
    }
    // A new asset with the same name and described fields.
    template <class T>
    static Ref<T> Copy(const Ref<T>& original) {
        return static_cast<T*>(CopyAsset(*original).Get());
    }
    static Ref<DataAsset> CopyAsset(const DataAsset& original);

protected:
    // Once it is loaded, created or copied. Nothing is injected yet.
    virtual void OnEnable() {}
    // When it is destroyed.
    virtual void OnDisable() {}

private:
    friend struct DataAssetLoader;

    void Enable();
    void Dismantle() override;

    bool m_isEnabled = false;
};
