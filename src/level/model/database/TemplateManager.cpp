/*
 * Waits for the content catalog, loads the bird templates by key, and then serves lookups by type
 * or colour. Init must run first; until the load ends the lookups have no newly loaded birds to
 * search. Reset drops both subscriptions and releases the loaded keys, and Dispose goes through
 * it.
 */
#include "level/model/database/TemplateManager.h"

#include "content/catalog/ContentPreloader.h"
#include "core/services/IAddressableCache.h"
#include "engine/reflect/Describe.h"
#include "level/birds/Bird.h"
#include "level/flow/checkpoints/BirdTemplateConfig.h"

DESCRIBE(TemplateManager) {
    INJECTS(m_preloader, m_addressableCache);
}

void TemplateManager::Init(Delegate<void(const TypeInfo&)> onInitDone) {
    m_catalogWait =
        m_preloader->CatalogLoaded().WhereTrue().First().Subscribe(this, [=, this] { LoadAssets(onInitDone); });
}

void TemplateManager::LoadAssets(const Delegate<void(const TypeInfo&)>& onInitDone) {
    const IAddressableCache::Keys keys{"Cobb", "Tansy", "Flick", "Tumbo", "Quist"};
    const auto store = [=, this](const std::map<std::string, Ref<SceneObject>>& templates) {
        // Recorded only once the load has succeeded, so Reset releases nothing that never arrived.
        m_primaryKeys = keys;
        for (const std::string& key : keys) {
            birds.push_back(templates.at(key)->GetComponent<Bird>());
        }
        // Raised before the callback, so that IsInit() is already true when the callback runs.
        m_initialized.SetValue(true);
        onInitDone(GetTypeInfo());
    };
    // Keeps a repeated load from appending the same birds again.
    birds.clear();
    m_assetLoadDisposable =
        m_addressableCache->LoadAssets<SceneObject>(keys, AutoRelease::Disabled).Subscribe(this, store);
}

void TemplateManager::Reset() {
    m_catalogWait = Subscription();
    m_assetLoadDisposable = Subscription();
    // The exchange empties the list as it is read, so Dispose after an earlier Reset doesn't
    // release a key twice.
    for (const std::string& key : std::exchange(m_primaryKeys, {})) {
        if (m_addressableCache) m_addressableCache->Release(key);
    }
    m_initialized.SetValue(false);
}

void TemplateManager::Dispose() {
    Reset();
    Super::Dispose();
}

Ref<Bird> TemplateManager::GetBirdTemplate(BirdType type) const {
    const auto bird = std::ranges::find(birds, type, [](const Ref<Bird>& each) { return each->birdType; });
    return bird == birds.end() ? nullptr : *bird;
}

BirdTemplateConfig TemplateManager::GetBirdConfig(BlockColor color) const {
    BirdTemplateConfig config;
    for (const Ref<Bird>& bird : birds) {
        // The loop runs on after a match, so the last bird of a colour wins. With no match the
        // default config is returned.
        if (bird->color == color) config = {.birdTemplate = bird, .birdType = bird->birdType};
    }
    return config;
}
