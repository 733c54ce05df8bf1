#pragma once

#include "engine/scene/DataAsset.h"

#include <array>

class SceneObject;

// The decorations that a theme hangs around the edges of the map.
class MetaThemeConfig : public DataAsset {
    DESCRIBED(MetaThemeConfig, DataAsset)

public:
    // Row by row from the top left. Any may be empty.
    std::array<Ref<SceneObject>, 9> Decorations() const;

private:
    Ref<SceneObject> topLeftDecoration;
    Ref<SceneObject> topCenterDecoration;
    Ref<SceneObject> topRightDecoration;
    Ref<SceneObject> middleLeftDecoration;
    Ref<SceneObject> middleCenterDecoration;
    Ref<SceneObject> middleRightDecoration;
    Ref<SceneObject> bottomLeftDecoration;
    Ref<SceneObject> bottomCenterDecoration;
    Ref<SceneObject> bottomRightDecoration;
};
