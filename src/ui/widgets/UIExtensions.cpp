#include "ui/widgets/UIExtensions.h"

#include "engine/base/Utf8.h"
#include "engine/scene/Transform.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/Markup.h"
#include "engine/ui/text/ShapedText.h"

void UIExtensions::SetAlignement(Label* label, std::string_view text) {
    if (label) {
        // A name starts on the side from which its first letter reads, so that "Wren عصفور" stands at the left, and
        // where lines read from the right, a name or title starts there whatever its letters.
        const std::u32string letters = Utf8::Decode(label->IsRich() ? Markup::Strip(text) : text);
        const bool fromRight = ShapedText::ReadsFromRight(letters) || RowLayout::IsRightToLeft();
        label->SetAlignment(fromRight ? Align::Right : Align::Left);
    }
}

void UIExtensions::ReverseChildrenOrder(Transform* transform) {
    for (const Ref<Transform>& child : transform->Children()) {
        child->SetAsFirstSibling();
    }
}
