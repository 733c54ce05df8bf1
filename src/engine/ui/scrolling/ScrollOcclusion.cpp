/*
 * Switches the children of a scroll view's content on or off by whether they overlap the enlarged
 * viewport. Init runs the first pass and repeats it on each scroll change until Dispose.
 */
#include "engine/ui/scrolling/ScrollOcclusion.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/scrolling/ScrollView.h"

DESCRIBE(ScrollOcclusion) {
    FIELDS(m_margin);
}

void ScrollOcclusion::Init() {
    // Calling Init again replaces the subscription instead of adding a second one.
    m_watching.Reset();
    GetComponent<ScrollView>()->ValueChanged().Add(m_watching, [self = Ref(this)] {
        if (self) {
            self->Refresh();
        }
    });
    Layout::Flush();
    Refresh();
}

void ScrollOcclusion::Dispose() {
    m_watching.Reset();
    for (const Ref<Transform>& child : GetComponent<ScrollView>()->Content()->Children()) {
        // Every child becomes active, even one that was inactive before Init.
        child->GetSceneObject()->SetActive(true);
    }
}

void ScrollOcclusion::Refresh() {
    const Ref<ScrollView> view = GetComponent<ScrollView>();
    const Ref<RectTransform> content = view->Content();
    // Brings the viewport into the content's coordinates. A viewport from x 0 to 400 becomes -100
    // to 500 with the margin, and 700 to 1300 with the content at -800.
    const Rect seen =
        view->Viewport()->LocalRect().Expanded(Vector2(m_margin)).Moved(-Vector2(content->LocalPosition()));
    for (const Ref<Transform>& child : content->Children()) {
        if (const Ref<RectTransform> rect = child.As<RectTransform>()) {
            rect->GetSceneObject()->SetActive(rect->LocalRect().Moved(Vector2(rect->LocalPosition())).Overlaps(seen));
        }
    }
}
