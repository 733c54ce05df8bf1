#pragma once

#include "engine/ui/Widget.h"

class ScrollView;

// Makes the horizontal scroll view beside it rest on whole pages. The pages are the content's children, hidden ones
// included; it gives each the viewport's size and lines them up. Pages count from 0, from the right when it is
// mirrored.
class PageSnap : public Widget {
    DESCRIBED(PageSnap, Widget)

public:
    int PageCount() const;
    // The page that it rests on or is heading for.
    int CurrentPage() const { return m_page; }
    // The page in the middle of the view, with a fraction while it lies between two.
    float ScrollPosition() const;
    // The content's anchored position that shows a page.
    Vector2 PagePosition(int page) const;

    void GoToPage(int page);
    void JumpToPage(int page);
    void NextPage() { GoToPage(m_page + 1); }
    void PreviousPage() { GoToPage(m_page - 1); }

    // The distance between neighbouring pages, in page widths.
    float PageStep() const { return m_step; }
    void SetPageStep(float step);
    bool IsRightToLeft() const { return m_rightToLeft; }
    void SetRightToLeft(bool rightToLeft);
    // While locked, a drag does not change the page.
    void SetDragLocked(bool locked) { m_isDragLocked = locked; }

    // Lines the pages up now. It does so by itself in the frame in which their number changes.
    void ArrangePages();

    Signal<int>& PageChanged() { return m_pageChanged; }

protected:
    void OnEnable() override;
    void OnFrame() override;
    void UpdateLayout() override { ArrangePages(); }
    void OnResized() override { InvalidateLayout(); }

private:
    ScrollView& View() const;
    float StepLength() const;
    int SlotOf(int page) const;
    void SetPage(int page);
    void SettleAfterDrag();
    void Glide();

    float m_step = 1;
    int m_page = 0;
    bool m_rightToLeft = false;

    bool m_isDragLocked = false;
    bool m_isGliding = false;
    int m_arrangedCount = -1;
    // Where it last saw the content, to tell when other code is scrolling.
    Vector2 m_lastPosition{0};
    Signal<int> m_pageChanged;
};
