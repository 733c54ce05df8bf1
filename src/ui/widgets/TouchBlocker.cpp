/*
 * Tests a point against its own rectangle alone, without asking the base class.
 */
#include "ui/widgets/TouchBlocker.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(TouchBlocker) {}

bool TouchBlocker::TakesHit(Vector2 point) const {
    return GetRect()->LocalRect().Contains(point);
}
