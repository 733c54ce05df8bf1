/*
 * Moves the content of a horizontal scroll view so that it settles on one page. GoToPage sets the
 * target and OnFrame glides towards it, while JumpToPage places the content at once through
 * ArrangePages. The end of a drag, or movement by other code that has stopped, also ends in
 * GoToPage. Page numbers become places through SlotOf, which counts from the left in either
 * direction.
 */
#include "engine/ui/scrolling/PageSnap.h"

#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/scrolling/ScrollView.h"

namespace {

// A release at this many units a second turns the page, however short the drag.
constexpr float FlickSpeed = 300;
// How quickly the rest of the way is covered, per second.
constexpr float GlideRate = 12;
// Within this distance a glide ends on its target, and OnFrame leaves resting content alone.
constexpr float ArrivedDistance = 0.5f;

} // namespace

DESCRIBE(PageSnap) {
    FIELDS(m_step, m_page, m_rightToLeft);
    METHODS(GoToPage, NextPage, PreviousPage);
}

int PageSnap::PageCount() const {
    return View().Content()->ChildCount();
}

// With a step of 800 and the content at x -1200 the slot is 1.5; mirrored with five pages, that is
// page 2.5.
float PageSnap::ScrollPosition() const {
    const float slot = StepLength() > 0 ? -View().Content()->AnchoredPosition().x / StepLength() : 0;
    return m_rightToLeft ? float(PageCount() - 1) - slot : slot;
}

Vector2 PageSnap::PagePosition(int page) const {
    return {-float(SlotOf(page)) * StepLength(), 0};
}

void PageSnap::GoToPage(int page) {
    // Set before SetPage, so that a PageChanged listener that calls JumpToPage can still end the
    // glide.
    m_isGliding = true;
    SetPage(page);
}

void PageSnap::JumpToPage(int page) {
    SetPage(page);
    ArrangePages();
}

void PageSnap::SetPageStep(float step) {
    m_step = step;
    InvalidateLayout();
}

void PageSnap::SetRightToLeft(bool rightToLeft) {
    m_rightToLeft = rightToLeft;
    InvalidateLayout();
}

void PageSnap::ArrangePages() {
    RectTransform& content = *View().Content();
    const Vector2 pageSize = View().Viewport()->Size();
    m_arrangedCount = PageCount();
    if (m_arrangedCount > 0) {
        // This correction does not raise PageChanged. Without pages the number is kept.
        m_page = Math::Clamp(m_page, 0, m_arrangedCount - 1);
    }

    content.SetAnchors(Align::BottomLeft.Fraction(), Align::TopLeft.Fraction());
    content.SetPivot(Align::Left.Fraction());
    // Three pages of 800 with a step of 1 give a width of 2400. The height follows the parent
    // through the anchors.
    content.SetSizeDelta({pageSize.x + StepLength() * float(std::max(m_arrangedCount - 1, 0)), 0});
    for (int index = 0; index < m_arrangedCount; ++index) {
        if (const Ref<RectTransform> page = RectTransform::Of(content.Child(index))) {
            const Vector2 corner = -PagePosition(index);
            page->SetAnchors(Vector2(0), Vector2(0));
            page->SetOffsets(corner, corner + pageSize);
        }
    }

    m_isGliding = false;
    m_lastPosition = PagePosition(m_page);
    content.SetAnchoredPosition(m_lastPosition);
    View().StopMovement();
}

void PageSnap::OnEnable() {
    Super::OnEnable();
    View().DragEnded().Add(WhileEnabled(), [this] { SettleAfterDrag(); });
}

void PageSnap::OnFrame() {
    // The count starts at -1, so the first frame arranges even an empty content.
    if (PageCount() != m_arrangedCount) {
        ArrangePages();
    }
    const Vector2 position = View().Content()->AnchoredPosition();
    if (View().IsDragging()) {
        m_isGliding = false;
    } else if (m_isGliding) {
        Glide();
    } else if (Math::Distance(position, PagePosition(m_page)) > ArrivedDistance && position == m_lastPosition) {
        // The wheel or other code has moved it, and has stopped.
        GoToPage(Math::RoundToInt(ScrollPosition()));
    }
    m_lastPosition = View().Content()->AnchoredPosition();
}

ScrollView& PageSnap::View() const {
    return *GetComponent<ScrollView>();
}

float PageSnap::StepLength() const {
    return View().Viewport()->Width() * m_step;
}

int PageSnap::SlotOf(int page) const {
    // The lower bound matters without pages, where the mirrored slot of page 0 would be -1.
    return m_rightToLeft ? std::max(PageCount() - 1 - page, 0) : page;
}

void PageSnap::SetPage(int page) {
    const int allowed = Math::Clamp(page, 0, std::max(PageCount() - 1, 0));
    // Listeners hear only real changes, and m_page is already updated when they do.
    if (std::exchange(m_page, allowed) != allowed) {
        m_pageChanged(allowed);
    }
}

void PageSnap::SettleAfterDrag() {
    // Content moving left leads to higher pages, unless mirrored. At position 1.2, a speed of 500
    // forward goes to page 2 and 500 backward to page 1; a slow release rounds to 1.
    const float forwardSpeed = View().Velocity().x * (m_rightToLeft ? 1.f : -1.f);
    const float position = ScrollPosition();
    if (m_isDragLocked) {
        GoToPage(m_page);
    } else if (std::abs(forwardSpeed) < FlickSpeed) {
        GoToPage(Math::RoundToInt(position));
    } else {
        GoToPage(forwardSpeed > 0 ? Math::CeilToInt(position) : Math::FloorToInt(position));
    }
    // Only now, since the velocity was needed above.
    View().StopMovement();
}

void PageSnap::Glide() {
    RectTransform& content = *View().Content();
    const Vector2 target = PagePosition(m_page);
    // The exponential is the share of the distance that remains, so the pace does not depend on
    // the frame rate. At 60 frames a second about 18 percent is covered per frame.
    const Vector2 next = Math::Lerp(target, content.AnchoredPosition(), std::exp(-GlideRate * Time::UnscaledDelta()));
    m_isGliding = Math::Distance(next, target) > ArrivedDistance;
    content.SetAnchoredPosition(m_isGliding ? next : target);
    View().StopMovement();
}
