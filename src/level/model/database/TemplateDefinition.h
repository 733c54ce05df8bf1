#pragma once

#include <vector>

#include "core/util/rules/BlockKinds.h"
#include "engine/scene/DataAsset.h"

class SceneObject;

// The template of each kind of thing that a mystery box may hold.
class TemplateDefinition : public DataAsset {
    DESCRIBED(TemplateDefinition, DataAsset)

public:
    struct TemplateDef {
        DESCRIBED(TemplateDef)

        Core::BlockType type = Core::BlockType::None;
        Ref<SceneObject> original;
    };

    // Empty when there is none.
    Ref<SceneObject> GetTemplate(Core::BlockType type) const;

private:
    std::vector<TemplateDef> templates;
};
