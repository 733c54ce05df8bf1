#pragma once

#include <string>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/scene/Asset.h"

class Sprite;

// The sprites that the asset build packed onto the same pages. Its name is also its key.
class SpriteAtlas : public Asset {
public:
    using Answer = Delegate<void(Ref<SpriteAtlas>)>;
    using RequestSignal = Signal<const std::string&, const Answer&>;

    // Answers at once with an atlas that is at hand. For one in a bundle that is not loaded it raises `Requested`,
    // whose listener may answer later, or never.
    static void Request(const std::string& name, const Answer& answer);
    static RequestSignal& Requested();
    // Frees the graphics memory of the pages whose bundles have been let go. One that is shown again makes a request.
    static void UnloadPagesWithoutBundle();

    SpriteAtlas(std::string name, std::vector<std::string> spriteNames)
        : Asset(std::move(name)), m_spriteNames(std::move(spriteNames)) {}

    int SpriteCount() const { return static_cast<int>(m_spriteNames.size()); }
    // In the order of their sheets.
    std::vector<Ref<Sprite>> Sprites() const;
    // Empty when the atlas has no such sprite.
    Ref<Sprite> GetSprite(const std::string& name) const;

private:
    std::vector<std::string> m_spriteNames;
};
