#include "ui/widgets/UIScrollHints.h"

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scrolling/ScrollView.h"

#include <algorithm>

DESCRIBE(UIScrollHints) {
    FIELDS(m_scrollView, m_back, m_on);
    METHODS(ScrollBack, ScrollOn);
}

namespace {

// Of a view, what a tap moves the content on by, so that a little of what was seen stays in view.
constexpr float PageShare = 0.8f;
// Of the way, the nearness to an end at which its arrow goes.
constexpr float AtEnd = 0.01f;

void Show(const Ref<Button>& arrow, bool shown) {
    if (arrow && arrow->GetSceneObject()->IsActive() != shown) arrow->GetSceneObject()->SetActive(shown);
}

} // namespace

void UIScrollHints::OnStart() {
    m_back->OnClick().Add(this, &UIScrollHints::ScrollBack);
    m_on->OnClick().Add(this, &UIScrollHints::ScrollOn);
}

float UIScrollHints::Overflow() const {
    const Ref<RectTransform> content = m_scrollView->Content();
    const Ref<RectTransform> viewport = m_scrollView->Viewport();
    if (!content || !viewport || viewport->Width() <= 0) return 0;
    return std::max(0.0f, content->Width() - viewport->Width()) / viewport->Width();
}

void UIScrollHints::OnFrame() {
    const bool scrolls = Overflow() > AtEnd;
    const float position = m_scrollView->HorizontalPosition();
    Show(m_back, scrolls && position > AtEnd);
    Show(m_on, scrolls && position < 1 - AtEnd);
}

void UIScrollHints::ScrollBy(int direction) {
    const float overflow = Overflow();
    if (overflow <= 0) return;
    m_scrollView->StopMovement();
    m_scrollView->SetHorizontalPosition(
        Math::Clamp01(m_scrollView->HorizontalPosition() + static_cast<float>(direction) * PageShare / overflow));
}
