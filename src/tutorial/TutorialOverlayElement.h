#pragma once

#include "engine/async/Tween.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Image.h"

class TutorialManager;
class TutorialMaskController;

// The dimming, with holes where the mask controller has cut-outs.
class TutorialOverlayImage : public Image {
    DESCRIBED(TutorialOverlayImage, Image)

public:
    void SetMask(Ref<TutorialMaskController> mask) { m_mask = std::move(mask); }

protected:
    // The holes follow what they show, wherever it goes.
    bool PaintsLive() const override { return true; }
    void AddGeometry(DrawList& list, Color color) override;

private:
    Ref<TutorialMaskController> m_mask;
};

// Dims the whole screen while anything is highlighted, fading in real time.
class TutorialOverlayElement : public Behaviour {
    DESCRIBED(TutorialOverlayElement, Behaviour)

public:
    void FadeIn();
    void FadeOut();
    // Whether the dimming shows.
    bool IsFaded() const;
    // Whether it is on its way out: it still shows, but goes at the end of the fade.
    bool IsFadingOut() const { return m_fadingOut && m_currentTweenId.IsRunning(); }
    const Ref<TutorialOverlayImage>& ImageOverlay() const { return imageOverlay; }

private:
    void OnAwake() override;
    void OnStart() override;
    void CancelFade();

    Ref<TutorialOverlayImage> imageOverlay;
    Inject<TutorialManager> tutorialManager;
    float alpha = 0.6f;
    bool m_smoothFade = true;
    Tween m_currentTweenId;
    bool m_fadingOut = false;
};

// A cut-out of the mask, which can pulse.
class TutorialMaskItem : public Behaviour {
    DESCRIBED(TutorialMaskItem, Behaviour)

public:
    void Animate();

private:
    void OnDestroy() override { m_tweenId.Cancel(); }

    float m_tweenDuration = 0.6f;
    float m_scale = 1.08f;
    Tween m_tweenId;
};
