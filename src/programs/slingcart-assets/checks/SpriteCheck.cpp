// A sprite that rich text asks for exists when a sheet has a sprite of that name, or the text styles' set has a
// picture for it: a label that names a set of its own is given its pictures in code, as the combo's count is.
#include "engine/render/Sprite.h"
#include "engine/scene/AssetCheck.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/ui/text/TextStyles.h"

namespace {

bool HasSprite(const std::string& key, Object*) {
    if (AssetLibrary::Find<Sprite>(key)) {
        return true;
    }
    const Ref<TextStyles> styles = AssetLibrary::Find<TextStyles>("TextStyles");
    return styles && styles->Sprites() && styles->Sprites()->Find(key);
}

const NameCheck s_check("sprite", HasSprite);

} // namespace
