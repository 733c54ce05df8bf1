#pragma once

#include "core/util/runtime/SceneBehaviour.h"
#include "engine/base/Rect.h"
#include "engine/reflect/Enum.h"

class RectTransform;

class ScrollViewCulling;

// Switches its graphic, or its whole object, off while it is outside the viewport. In a layout group put it on a child
// of the row, since the group would close the gap of a row that is switched off.
class CullTarget : public SceneBehaviour {
    DESCRIBED(CullTarget, SceneBehaviour)

public:
    enum class Mode { DisableGraphic, DisableObject };
    friend ENUM_NAMES(Mode, DisableGraphic, DisableObject);

    void CheckCulling();

private:
    void OnStart() override;
    void OnDestroy() override;
    bool IsInViewport() const;
    Rect RectTransformToViewportSpace(const RectTransform& rect) const;

    Mode m_mode = Mode::DisableGraphic;
    Ref<ScrollViewCulling> m_culling;
};
