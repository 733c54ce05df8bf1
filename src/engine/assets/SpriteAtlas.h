#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Asset.h"

#include <string>
#include <vector>

class Sprite;

// The sprites that the asset build packed onto the same pages. Its name is also its key.
class SpriteAtlas : public Asset {
public:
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
