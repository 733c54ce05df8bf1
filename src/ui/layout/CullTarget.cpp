#include "ui/layout/CullTarget.h"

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

// Touching its edge counts.
bool CullTarget::IsInViewport() const {
    const Rect own = RectTransform::Of(this)->ScreenRect();
    const Rect view = m_culling->GetScrollView()->Viewport()->ScreenRect();
    return own.x <= view.x + view.width && view.x <= own.x + own.width && own.y <= view.y + view.height &&
           view.y <= own.y + own.height;
}
