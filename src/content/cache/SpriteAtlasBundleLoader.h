#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/services/IInitializable.h"
#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/base/Ref.h"

class Sprite;
class Texture;

// Holds the atlases that carry its label from the start, and fetches any other when the engine asks for it.
class SpriteAtlasBundleLoader : public DisposableDataAsset, public IInitializable {
    DESCRIBED(SpriteAtlasBundleLoader, DisposableDataAsset)

public:
    struct SpriteAtlasContainer {
        std::string Name;
        Ref<::SpriteAtlas> SpriteAtlas;
        // The page of its first sprite.
        Ref<Texture> SpriteAtlasTexture;
    };

    bool IsInit() const override { return m_isInit; }
    // Does not wait for the atlases.
    void Init(InitCallback onInitDone) override;
    void Reset() override;
    void Dispose() override;

    // The first whose name begins like that.
    Ref<Sprite> GetSprite(const std::string& name) const;
    bool IsSpriteAtlasLoaded(const std::string& tag) const { return GetSpriteAtlasContainer(tag) != nullptr; }
    const SpriteAtlasContainer* GetSpriteAtlasContainer(const std::string& tag) const;
    void AddSpriteAtlas(const std::string& tag, Ref<SpriteAtlas> atlas);
    void RemoveSpriteAtlas(const std::string& tag);

private:
    void OnAtlasRequested(const std::string& tag, const SpriteAtlas::Answer& answer);
    // Keeps the handle, and calls back if it succeeds before the next reset.
    void Hold(const AssetHandle& handle, std::function<void()> onLoaded);
    void UnloadHandles();

    std::string m_spiteAtlasLable;

    std::vector<SpriteAtlasContainer> m_spriteAtlases;
    // The answers of the requests that came before their atlas, by tag; emptied by a reset.
    std::map<std::string, SpriteAtlas::Answer> atlasesRequestedQueue;
    std::vector<AssetHandle> m_handles;
    bool m_isInit = false;
};
