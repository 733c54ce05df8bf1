/*
 * Keeps sprite atlases in a list of tagged containers and answers the engine's requests for them.
 * Init subscribes to those requests and starts loading the labelled atlases. Both kinds of load
 * pass through Hold, which keeps the handle and runs the follow-up on success. Reset unloads the
 * recorded textures, empties the list, releases the handles and unsubscribes, after which Init can
 * run again.
 */
#include "content/cache/SpriteAtlasBundleLoader.h"

#include <algorithm>

#include "core/util/logging/Debug.h"
#include "engine/assets/KeyedAssets.h"
#include "engine/async/Observable.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

DESCRIBE(SpriteAtlasBundleLoader) {
    FIELDS(m_spiteAtlasLable);
}

void SpriteAtlasBundleLoader::Init(InitCallback onInitDone) {
    // A second Init before a Reset ends here: it neither subscribes again nor calls onInitDone.
    if (std::exchange(m_isInit, true)) return;

    SpriteAtlas::Requested().Add(this, &SpriteAtlasBundleLoader::OnAtlasRequested);
    const auto atlases = KeyedAssets::LoadAll<SpriteAtlas>(m_spiteAtlasLable);
    Hold(atlases, [this, atlases] {
        for (const Ref<SpriteAtlas>& atlas : atlases.Result()) {
            AddSpriteAtlas(atlas->Name(), atlas);
        }
    });
    onInitDone(GetTypeInfo());
}

// It stays usable, as the loader starts it again after a relogin.
void SpriteAtlasBundleLoader::Reset() {
    m_isInit = false;
    while (!m_spriteAtlases.empty()) {
        // The name is copied because RemoveSpriteAtlas erases the container that owns it while
        // still comparing against the tag.
        RemoveSpriteAtlas(std::string(m_spriteAtlases.back().Name));
    }
    atlasesRequestedQueue.clear();
    UnloadHandles();
    SpriteAtlas::Requested().Remove(this, &SpriteAtlasBundleLoader::OnAtlasRequested);
}

void SpriteAtlasBundleLoader::Dispose() {
    Reset();
    Super::Dispose();
}

Ref<Sprite> SpriteAtlasBundleLoader::GetSprite(const std::string& name) const {
    for (const SpriteAtlasContainer& container : m_spriteAtlases) {
        if (!container.SpriteAtlas) continue;
        for (const Ref<Sprite>& sprite : container.SpriteAtlas->Sprites()) {
            // With "gem", a sprite called "gem_blue" matches too, so the order of the atlases and
            // then of their sprites decides. An empty name matches the first sprite found.
            if (sprite->Name().starts_with(name)) return sprite;
        }
    }
    return nullptr;
}

auto SpriteAtlasBundleLoader::GetSpriteAtlasContainer(const std::string& tag) const -> const SpriteAtlasContainer* {
    const auto found = std::ranges::find(m_spriteAtlases, tag, &SpriteAtlasContainer::Name);
    // The pointer leads into the vector, so it is good only until an atlas is added or removed.
    return found == m_spriteAtlases.end() ? nullptr : &*found;
}

void SpriteAtlasBundleLoader::AddSpriteAtlas(const std::string& tag, Ref<SpriteAtlas> atlas) {
    const auto held = std::ranges::find(m_spriteAtlases, tag, &SpriteAtlasContainer::Name);
    if (held != m_spriteAtlases.end()) {
        held->SpriteAtlas = std::move(atlas);
        return;
    }
    // Read before the atlas is moved from on the next line. An atlas without sprites gets a null
    // page, which RemoveSpriteAtlas checks for.
    const Ref<Texture> page = atlas->SpriteCount() > 0 ? atlas->Sprites().front()->GetTexture() : nullptr;
    m_spriteAtlases.push_back({tag, std::move(atlas), page});
}

void SpriteAtlasBundleLoader::RemoveSpriteAtlas(const std::string& tag) {
    if (const SpriteAtlasContainer* held = GetSpriteAtlasContainer(tag); held && held->SpriteAtlasTexture) {
        held->SpriteAtlasTexture->Unload();
    }
    std::erase_if(m_spriteAtlases, [&tag](const SpriteAtlasContainer& container) { return container.Name == tag; });
}

void SpriteAtlasBundleLoader::OnAtlasRequested(const std::string& tag, const SpriteAtlas::Answer& answer) {
    const SpriteAtlasContainer* held = GetSpriteAtlasContainer(tag);
    // An atlas that is held is answered within the call. Otherwise the tag serves as the asset
    // key, and the answer comes when the load succeeds.
    if (held && held->SpriteAtlas) return answer(held->SpriteAtlas);

    const auto atlas = KeyedAssets::Load<SpriteAtlas>(tag);
    Hold(atlas, [this, atlas, answer] {
        AddSpriteAtlas(atlas.Result()->Name(), atlas.Result());
        answer(atlas.Result());
    });
}

void SpriteAtlasBundleLoader::Hold(const AssetHandle& handle, std::function<void()> onLoaded) {
    m_handles.push_back(handle);
    handle.OnCompleted({this, [handle, onLoaded = std::move(onLoaded)] {
                            // Validity is checked before the status is read, so an invalid handle
                            // neither runs onLoaded nor logs a failure.
                            if (!handle.IsValid()) return;
                            if (handle.Status() == AssetStatus::Succeeded) return onLoaded();
                            Debug::LogException(std::runtime_error(StreamError(handle.Failure()).Message()));
                        }});
}

void SpriteAtlasBundleLoader::UnloadHandles() {
    for (AssetHandle& handle : std::exchange(m_handles, {})) {
        handle.Release();
    }
}
