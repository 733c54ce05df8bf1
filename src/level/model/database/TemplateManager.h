#pragma once

#include <string>
#include <vector>

#include "core/services/IInitializable.h"
#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/async/ReactiveValue.h"
#include "engine/inject/Inject.h"
#include "level/model/BirdType.h"
#include "level/model/BlockColor.h"

class Bird;
class SceneObject;
class ContentPreloader;
class IAddressableCache;
struct BirdTemplateConfig;

// Holds the templates of the playable birds, which it loads once the content catalog is there.
class TemplateManager : public DisposableDataAsset, public IInitializable {
    DESCRIBED(TemplateManager, DisposableDataAsset)

public:
    void Init(Delegate<void(const TypeInfo&)> onInitDone) override;
    bool IsInit() const override { return m_initialized.Value(); }
    void BeforeReset() override {}
    void Reset() override;
    void Dispose() override;
    const ReactiveValue<bool>& Initialized() const { return m_initialized; }

    // Empty when there is none.
    Ref<Bird> GetBirdTemplate(BirdType type) const;
    BirdTemplateConfig GetBirdConfig(BlockColor color) const;
    // The birds are found by their type; these two older lookups find nothing.
    Ref<Bird> FindBirdTemplate(BlockColor /*color*/) const { return {}; }
    Ref<SceneObject> FindTemplate(const std::string& /*guid*/) const { return {}; }

private:
    void LoadAssets(const Delegate<void(const TypeInfo&)>& onInitDone);

    std::vector<Ref<Bird>> birds;
    // The label of the birds' bundle, as authored; the templates are loaded by their keys.
    std::string m_birdsBundleLabel;
    std::vector<std::string> m_primaryKeys;
    SubscriptionSlot m_catalogWait;
    SubscriptionSlot m_assetLoadDisposable;
    ReactiveValue<bool> m_initialized;
    Inject<ContentPreloader> m_preloader;
    Inject<IAddressableCache> m_addressableCache;
};
