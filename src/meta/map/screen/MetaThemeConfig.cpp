/*
 * Gathers nine separately assigned decorations into one array, so that callers can go through them
 * by position.
 */
#include "meta/map/screen/MetaThemeConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(MetaThemeConfig) {
    OPTIONAL_FIELDS(topLeftDecoration, topCenterDecoration, topRightDecoration, middleLeftDecoration,
                    middleCenterDecoration, middleRightDecoration, bottomLeftDecoration, bottomCenterDecoration,
                    bottomRightDecoration);
}

std::array<Ref<SceneObject>, 9> MetaThemeConfig::Decorations() const {
    // Callers rely on this order: the index is row * 3 + column, so middle right, in row 1 and
    // column 2, is 5.
    return {topLeftDecoration,    topCenterDecoration,    topRightDecoration,
            middleLeftDecoration, middleCenterDecoration, middleRightDecoration,
            bottomLeftDecoration, bottomCenterDecoration, bottomRightDecoration};
}
