/*
 * Builds tweens that drive a rectangle's position or size delta through a matching getter and
 * setter. The start value is read when the tween begins, not when it is made.
 */
#include "engine/ui/RectTweens.h"

#include "engine/base/Math.h"

namespace {

using Getter = Vector2 (RectTransform::*)() const;
using Setter = void (RectTransform::*)(Vector2);

// It starts from the value that the rectangle has when the tween begins to play.
Tween TweenPair(Ref<RectTransform> rect, Getter get, Setter set, Vector2 to, float seconds) {
    // Both lambdas copy the pointer, so step reads the very value that begin has written.
    const auto from = std::make_shared<Vector2>(0);
    const auto begin = [=] {
        *from = (*rect.*get)();
        return 0.f;
    };
    // Progress runs from 0 to 1 and is not clamped: from 0 to 100, a progress of 1.1 sets 110.
    const auto step = [=](float progress) { (*rect.*set)(Math::LerpUnclamped(*from, to, progress)); };
    return Tween::Property(rect, begin, step, 1, seconds);
}

} // namespace

Tween RectTweens::Move(Ref<RectTransform> rect, Vector2 anchoredPosition, float seconds) {
    return TweenPair(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, anchoredPosition,
                     seconds);
}

Tween RectTweens::Resize(Ref<RectTransform> rect, Vector2 sizeDelta, float seconds) {
    return TweenPair(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta, seconds);
}
