#include "ui/widgets/UIExtensions.h"

#include "core/util/text/StringUtils.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Label.h"

void UIExtensions::SetAlignement(Label* label, std::string_view text) {
    if (label) {
        label->SetAlignment(StringUtils::IsArabic(text) ? Align::Right : Align::Left);
    }
}

void UIExtensions::ReverseChildrenOrder(Transform* transform) {
    for (const Ref<Transform>& child : transform->Children()) {
        child->SetAsFirstSibling();
    }
}
