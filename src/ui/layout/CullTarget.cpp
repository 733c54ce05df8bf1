#include "ui/layout/CullTarget.h"

#include <algorithm>

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "ui/layout/ScrollViewCulling.h"

DESCRIBE(CullTarget) {
    FIELDS(m_mode);
}

void CullTarget::OnStart() {
    m_culling = GetComponentInParent<ScrollViewCulling>();
    if (m_culling) {
        m_culling->Register(this);
        Layout::Flush();
        CheckCulling();
    }
}

void CullTarget::OnDestroy() {
    if (m_culling) {
        m_culling->Unregister(this);
    }
}

void CullTarget::CheckCulling() {
    if (!m_culling || !m_culling->GetScrollView()) {
        return;
    }
    if (m_mode == Mode::DisableObject) {
        GetSceneObject()->SetActive(IsInViewport());
    } else {
        GetComponent<Graphic>()->SetEnabled(IsInViewport());
    }
}

// Its rectangle in units of the viewport, which spans 0 to 1 on both axes.
Rect CullTarget::RectTransformToViewportSpace(const RectTransform& rect) const {
    const Rect own = rect.ScreenRect();
    const Rect view = m_culling->GetScrollView()->Viewport()->ScreenRect();
    // A viewport of no size is measured as the least one, so that what touches it still does.
    const float width = std::max(view.width, 1e-6f);
    const float height = std::max(view.height, 1e-6f);
    return {(own.x - view.x) / width, (own.y - view.y) / height, own.width / width, own.height / height};
}

// Touching its edge counts.
bool CullTarget::IsInViewport() const {
    const Rect r = RectTransformToViewportSpace(*RectTransform::Of(this));
    return r.x + r.width >= 0 && r.x <= 1 && r.y + r.height >= 0 && r.y <= 1;
}
