/*
 * Runs the owner's refresh routine when a drag ends with the view pulled far enough past the top.
 * Scroll changes update the icon through UpdateIcon, and the end of a drag starts Refresh. It acts
 * only after Setup has supplied a routine and Active(true) was called.
 */
#include "engine/ui/scrolling/ScrollRectDragRefresh.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/scrolling/ScrollView.h"

DESCRIBE(ScrollRectDragRefresh) {
    FIELDS(m_pullDistance);
    FIELD(m_refreshingIcon).Optional();
}

void ScrollRectDragRefresh::OnStart() {
    m_scrollRect = GetComponent<ScrollView>();
    // An OnEnable before this point finds no scroll view and subscribes to nothing, so it is
    // repeated here.
    OnEnable();
}

void ScrollRectDragRefresh::OnEnable() {
    m_listening.Reset();
    if (!m_scrollRect) return;
    m_scrollRect->ValueChanged().Add(m_listening, [self = Ref(this)](Vector2) {
        if (self) self->UpdateIcon();
    });
    m_scrollRect->DragEnded().Add(m_listening, [self = Ref(this)] {
        if (self) self->OnEndDrag();
    });
}

void ScrollRectDragRefresh::OnDisable() {
    m_listening.Reset();
}

void ScrollRectDragRefresh::Setup(std::function<Routine()> onRequestRefresh, SceneObject* refreshingIcon) {
    m_onRequestRefresh = std::move(onRequestRefresh);
    m_refreshingIcon = refreshingIcon;
}

void ScrollRectDragRefresh::Active(bool active) {
    m_active = active;
}

bool ScrollRectDragRefresh::IsScrolledBeyondTop() const {
    const Ref<RectTransform> content = m_scrollRect->Content();
    // Assumes content anchored at the viewport's top with a central pivot. At a height of 600 it
    // rests at y -300; pulled to -350 it gives 50, beyond the default 40.
    return -0.5f * content->Height() - content->AnchoredPosition().y > m_pullDistance;
}

void ScrollRectDragRefresh::UpdateIcon() {
    if (m_refreshingIcon && m_scrollRect) {
        m_refreshingIcon->SetActive(m_active && (IsScrolledBeyondTop() || m_refreshing));
    }
}

void ScrollRectDragRefresh::OnEndDrag() {
    if (m_active && m_scrollRect && IsScrolledBeyondTop() && m_onRequestRefresh) Refresh().Start(this);
}

Routine ScrollRectDragRefresh::Refresh() {
    if (m_refreshingIcon) m_refreshingIcon->SetActive(true);
    // Set before the scroll position changes, so that UpdateIcon keeps the icon once the view is
    // back at the top.
    m_refreshing = true;
    m_scrollRect->StopMovement();
    m_scrollRect->SetNormalizedPosition({0, 1});
    // The object may be destroyed during the wait, so members are touched afterwards only if this
    // reference still holds.
    const Ref<ScrollRectDragRefresh> self = this;
    co_await m_onRequestRefresh();
    if (!self) co_return;
    m_refreshing = false;
    if (m_refreshingIcon) m_refreshingIcon->SetActive(false);
}
