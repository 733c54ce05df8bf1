#pragma once

#include "engine/async/Tween.h"
#include "engine/ui/RectTransform.h"

// Tweens of an interface rectangle. They end with it.
namespace RectTweens {

Tween Move(Ref<RectTransform> rect, Vector2 anchoredPosition, float seconds);
Tween Resize(Ref<RectTransform> rect, Vector2 sizeDelta, float seconds);

} // namespace RectTweens
