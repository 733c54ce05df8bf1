/*
 * Builds textures, sprites and atlases from the JSON records in the asset store, and handles atlas
 * pages whose bundle may come and go. A sprite loads its texture, and a texture whose record names
 * an atlas becomes a page. A page looks for its pixels in the store each time they are read, and
 * asks for its atlas when they are missing. The pages made in this run are remembered so that
 * those without a bundle can be unloaded together.
 */
#include "engine/assets/SpriteAtlas.h"

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/base/Json.h"
#include "engine/base/PerRun.h"
#include "engine/base/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/AssetLibrary.h"

namespace {

constexpr std::string_view HalfSizeKind = "halfsize";

PerRun<SpriteAtlas::RequestSignal> s_requested;
// The atlases that a page has asked for, and not yet got.
PerRun<std::set<std::string>> s_awaited;
PerRun<std::vector<Ref<Texture>>> s_pages;

// Null when there is no such asset.
Json ReadJson(std::string_view kind, const std::string& name) {
    // A missing asset is parsed as the text "null", which the loaders below recognise and answer
    // with a null pointer.
    return Json::Parse(AssetStore::Current().Read(kind, name).value_or("null"));
}

Vector2 VectorOf(const Json& numbers) {
    return {numbers[0].AsFloat(), numbers[1].AsFloat()};
}

template <class T>
T FromFour(const Json& numbers) {
    // The numbers are passed on in the record's order, so that order must match the one in which T
    // takes its four values.
    return {numbers[0].AsFloat(), numbers[1].AsFloat(), numbers[2].AsFloat(), numbers[3].AsFloat()};
}

// A page keeps no bundle in memory. When it is to be shown without its bundle, it asks for its atlas and stays clear
// until that has come.
std::string ReadPage(const std::string& name, const std::string& atlas) {
    // The atlas is marked only when the image is missing, and only the first mark sends a request.
    // Two pages of one atlas thus ask once, and no page asks again until the answer clears the
    // mark.
    if (!AssetStore::Current().Has("image", name) && s_awaited->insert(atlas).second) {
        // The mark is set before this call because the answer may come during it. Were it set
        // afterwards, it would stay and block later requests.
        SpriteAtlas::Request(atlas, {Owner::Run(), [atlas] { s_awaited->erase(atlas); }});
    }
    // The store is asked again, since a listener may have mounted the bundle during the request.
    // Otherwise the page gets no bytes for now.
    return AssetStore::Current().Read("image", name).value_or("");
}

// What the asset build made of the page for loading it at half size.
std::string ReadHalfSizePage(const std::string& name) {
    return AssetStore::Current().Read(HalfSizeKind, name).value_or("");
}

const AssetLoader<Texture> s_textureLoader([](const std::string& name) -> std::unique_ptr<Texture> {
    const Json record = ReadJson("texture", name);
    if (record.IsNull()) {
        return nullptr;
    }
    const Vector2Int size(VectorOf(record["size"]));
    const std::string atlas = record["atlas"].StringOr("");
    if (atlas.empty()) {
        auto texture =
            std::make_unique<Texture>(name, size, AssetStore::Current().Reader("image", name),
                                      record["repeat"].AsBool(), AssetStore::Current().Reader(HalfSizeKind, name));
        texture->SetOpaque(record["opaque"].BoolOr(false));
        return texture;
    }
    // These functions capture names and not a Reader from the store, because a Reader can hold on
    // to the package. A page is also never set to repeat, whatever its record says.
    auto page = std::make_unique<Texture>(
        name, size, [name, atlas] { return ReadPage(name, atlas); }, false, [name] { return ReadHalfSizePage(name); });
    // The list does not own the page. The loader's caller does, which is why
    // UnloadPagesWithoutBundle tests each entry before using it.
    s_pages->push_back(page.get());
    return page;
});

const AssetLoader<Sprite> s_spriteLoader([](const std::string& name) -> std::unique_ptr<Sprite> {
    const Json sprite = ReadJson("sprite", name);
    if (sprite.IsNull()) {
        return nullptr;
    }
    SpriteLayout layout;
    layout.region = FromFour<Rect>(sprite["region"]);
    layout.size = VectorOf(sprite["size"]);
    layout.content = FromFour<Rect>(sprite["content"]);
    layout.pivot = VectorOf(sprite["pivot"]);
    layout.border = FromFour<Vector4>(sprite["border"]);
    layout.pixelsPerUnit = sprite["pixelsPerUnit"].AsFloat();
    layout.drawnAt = VectorOf(sprite["drawnAt"]);
    layout.clearEdge = sprite["clearEdge"].BoolOr(false);
    layout.opaqueRows = sprite["opaqueRows"].IntOr(0);
    // Without this record the layout keeps its own default box.
    if (const Json& box = sprite["opaqueBox"]; !box.IsNull()) layout.opaqueBox = FromFour<Rect>(box);
    return std::make_unique<Sprite>(name, AssetLibrary::Load<Texture>(sprite["texture"].AsString()), layout);
});

const AssetLoader<SpriteAtlas> s_atlasLoader([](const std::string& name) -> std::unique_ptr<SpriteAtlas> {
    const Json atlas = ReadJson("atlas", name);
    if (atlas.IsNull()) {
        return nullptr;
    }
    std::vector<std::string> spriteNames;
    for (const Json& sprite : atlas["sprites"].Items()) {
        spriteNames.push_back(sprite.AsString());
    }
    return std::make_unique<SpriteAtlas>(name, std::move(spriteNames));
});

} // namespace

void SpriteAtlas::Request(const std::string& name, const Answer& answer) {
    // Here the answer is called before Request returns, so callers must have their state ready
    // beforehand.
    if (AssetStore::Current().Has("atlas", name)) {
        answer(AssetLibrary::Load<SpriteAtlas>(name));
    } else {
        Requested()(name, answer);
    }
}

SpriteAtlas::RequestSignal& SpriteAtlas::Requested() {
    return *s_requested;
}

void SpriteAtlas::UnloadPagesWithoutBundle() {
    for (const Ref<Texture>& page : *s_pages) {
        // Pages whose image is still at hand are left alone, including those that are in view.
        if (page && !AssetStore::Current().Has("image", page->Name())) {
            page->Unload();
        }
    }
}

std::vector<Ref<Sprite>> SpriteAtlas::Sprites() const {
    std::vector<Ref<Sprite>> sprites;
    for (const std::string& name : m_spriteNames) {
        sprites.push_back(AssetLibrary::Load<Sprite>(name));
    }
    return sprites;
}

Ref<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    // A sprite that exists but belongs to another atlas gives null here, because the list is
    // consulted before the library.
    const bool isListed = std::find(m_spriteNames.begin(), m_spriteNames.end(), name) != m_spriteNames.end();
    return isListed ? AssetLibrary::Load<Sprite>(name) : nullptr;
}
