#pragma once

#include "engine/async/Tween.h"
#include "engine/base/Delegate.h"

class SpriteRenderer;

// Fades a sprite between nothing and one alpha. A duration is that of a whole fade, so a part of one takes less.
class InOutFade {
public:
    InOutFade(Ref<SpriteRenderer> target, float alphaTarget);

    // A fade that another replaces never calls back.
    void FadeIn(float duration, Delegate<> onComplete = {});
    void FadeOut(float duration, Delegate<> onComplete = {});
    void CancelActiveTween(bool complete);
    void Dispose() { CancelActiveTween(true); }

private:
    void FadeTo(float alpha, float duration, float (*ease)(float), const Delegate<>& onComplete);

    Ref<SpriteRenderer> m_target;
    float m_alphaTarget;
    Tween m_currentTween;
    Lifetime m_lifetime;
};
