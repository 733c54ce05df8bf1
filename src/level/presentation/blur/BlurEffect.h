#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Behaviour.h"

class RawImage;

// Blurs a picture of the screen in two passes, of which the second also grades it, and shows it behind the popups.
class ScreenBlur : public Behaviour {
    DESCRIBED(ScreenBlur, Behaviour)

protected:
    // False, having destroyed its object, when there is one of its kind already.
    bool SetUp(Ref<ScreenBlur>& instance);
    void FirstPass(const Texture& picture);
    void SecondPassAndShow();

    Ref<RawImage> m_outputDestination;

private:
    Ref<Material> _blurMaterial;
    // The material without its grading and its vignette.
    std::unique_ptr<Material> m_plainMaterial;
    std::unique_ptr<RenderTarget> m_srcRt;
    std::unique_ptr<RenderTarget> m_dstRt;
};

// Blurs the frame in which it is asked.
class BlurEffect : public ScreenBlur {
    DESCRIBED(BlurEffect, ScreenBlur)

public:
    static Ref<BlurEffect> Instance();
    void ApplyBlurWithUI();

private:
    void OnAwake() override;
    Routine Blur();
};

// Leaves the picture on the graphics side and spreads the passes over two frames, so that nothing waits for it.
class BlurEffectAsync : public ScreenBlur {
    DESCRIBED(BlurEffectAsync, ScreenBlur)

public:
    static Ref<BlurEffectAsync> Instance();
    void ApplyBlurWithUI();
    // The first pass alone.
    void RetrieveAsyncScreenhot();

private:
    void OnAwake() override;
    void OnStart() override;
    void FindShade();
    Routine Blur();
};
