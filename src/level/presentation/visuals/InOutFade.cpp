/*
 * Keeps at most one alpha tween running on a sprite. Both fades go through FadeTo, which starts
 * from the sprite's present alpha, cancels the running tween and shortens the duration to the
 * distance left.
 */
#include "level/presentation/visuals/InOutFade.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"

InOutFade::InOutFade(Ref<SpriteRenderer> target, float alphaTarget)
    : m_target(std::move(target)), m_alphaTarget(alphaTarget) {}

void InOutFade::FadeIn(float duration, Delegate<> onComplete) {
    FadeTo(m_alphaTarget, duration, Ease::Cubic::Out, onComplete);
}

void InOutFade::FadeOut(float duration, Delegate<> onComplete) {
    FadeTo(0, duration, Ease::Cubic::In, onComplete);
}

void InOutFade::FadeTo(float alpha, float duration, float (*ease)(float), const Delegate<>& onComplete) {
    // Without a sprite the start equals the goal, so the callback comes at once and no tween
    // starts.
    const float from = m_target ? m_target->Alpha() : alpha;
    CancelActiveTween(false);
    if (from == alpha) {
        onComplete();
        return;
    }
    const auto apply = [target = m_target](float value) {
        if (target) target->SetAlpha(value);
    };
    // With a target alpha of 0.8, fading out from 0.6 over 1 second takes 0.6 / 0.8 = 0.75
    // seconds.
    m_currentTween = Tween::Value(m_lifetime, from, alpha, std::abs(alpha - from) / m_alphaTarget * duration, apply)
                         .Ease(ease)
                         .OnComplete([onComplete] { onComplete(); });
}

void InOutFade::CancelActiveTween(bool complete) {
    // The member is emptied before the cancel, so if completing the old tween leads to a new fade,
    // that fade's tween is kept.
    std::exchange(m_currentTween, {}).Cancel(complete);
}
