/*
 * Small helpers for interface elements that keep no state of their own.
 */
#include "ui/widgets/UIExtensions.h"

#include "core/util/text/StringUtils.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/text/Label.h"

void UIExtensions::SetAlignement(Label* label, std::string_view text) {
    if (label) {
        // Where lines read from the right, a name or title starts there whatever its letters.
        const bool fromRight = StringUtils::IsArabic(text) || RowLayout::IsRightToLeft();
        label->SetAlignment(fromRight ? Align::Right : Align::Left);
    }
}

void UIExtensions::ReverseChildrenOrder(Transform* transform) {
    // Each child in turn goes to the front: A, B, C becomes B, A, C and then C, B, A.
    for (const Ref<Transform>& child : transform->Children()) {
        child->SetAsFirstSibling();
    }
}

Observable<Ref<Button>> UIExtensions::ClickAsObservable(const Ref<Button>& button) {
    // The reference is captured by value, since the caller's may be gone by the time of a click.
    return button->Clicks().Map([button] { return button; });
}
