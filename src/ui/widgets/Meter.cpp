/*
 * Writes a fill to all of its images but reads it back from the first. The animation goes through
 * the same two virtual methods, so a subclass that overrides them is animated too.
 */
#include "ui/widgets/Meter.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "ui/animation/SimpleTween.h"

DESCRIBE(Meter) {
    OPTIONAL_FIELDS(m_meters);
    FIELDS(m_baseFill, m_tweenDuration);
}

float Meter::GetCurrentFill() const {
    return m_meters.empty() ? 0 : m_meters.front()->FillAmount();
}

void Meter::SetCurrentFill(float fill) {
    for (const Ref<Image>& image : m_meters) {
        image->SetFillAmount(fill);
    }
}

Observable<float> Meter::AnimateMeter(float fraction) {
    const Subject<float> fills;
    // The start is read once, so a new tween goes on from where a replaced one had got to. With a
    // base fill of 0.2, a fraction of 0.5 aims at 0.6; from 0.2, a progress of 0.5 gives 0.4.
    const auto step = [this, fills, start = GetCurrentFill(), target = AdjustFill(fraction)](float progress) {
        const float fill = start + progress * (target - start);
        SetCurrentFill(fill);
        fills.Emit(fill);
    };
    m_fillRoutine.Clear();
    m_fillRoutine =
        SimpleTween::Tween(m_currentTweenDuration.value_or(m_tweenDuration), step, Ease::Quartic::Out, [fills] {
            fills.Complete();
        }).Start(this);
    return fills;
}
