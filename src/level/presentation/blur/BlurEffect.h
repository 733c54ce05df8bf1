#pragma once

#include <memory>
#include <string>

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
    // The first pass only blurs: no grading, no vignette.
    static constexpr float CONST_ONE = 1;

    void SetFirstPassConstants();
    void RestoreAuthoredValues();

    Ref<Material> _blurMaterial;
    // A copy of it that the passes change between them, so that the material as loaded stays as authored.
    std::unique_ptr<Material> m_material;
    const std::string m_saturationId = "_BlurSat";
    const std::string m_brightnessId = "_BlurBright";
    const std::string m_tintId = "_BlurTint";
    float m_blurSaturation = CONST_ONE;
    float m_blurBrightness = CONST_ONE;
    Color m_blurTint = Color::White;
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
