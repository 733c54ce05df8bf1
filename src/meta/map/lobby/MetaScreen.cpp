/*
 * Describes the content rect as a field and looks up the screen's own RectTransform at each call.
 */
#include "meta/map/lobby/MetaScreen.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(MetaScreen) {
    FIELDS(m_uiContent);
}

Ref<RectTransform> MetaScreen::GetRectTransform() const {
    return RectTransform::Of(this);
}
