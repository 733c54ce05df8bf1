/*
 * Fits rectangles to the safe area or the whole screen, and gives canvases their camera.
 */
#include "ui/layout/ScreenFitting.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(SafeAreaAdjust) {}

DESCRIBE(UIMapToFullscreen) {}

DESCRIBE(UICameraToCanvasSetter) {}

void SafeAreaAdjust::Adjust() {
    // If setting the offsets leads to OnResized, the flag turns the nested call away and prevents
    // endless recursion.
    if (!std::exchange(m_isAdjusting, true)) {
        GetRect()->SetOffsets(Vector2(0), Vector2(0));
        m_isAdjusting = false;
    }
}

void UIMapToFullscreen::OnStart() {
    if (const Ref<SafeAreaAdjust> safeArea = GetComponentInParent<SafeAreaAdjust>()) {
        // The negated offsets cancel the inset above: a minimum of 40 there becomes -40 here. This
        // is done once, at the start.
        RectTransform::Of(this)->SetOffsets(-safeArea->GetRect()->OffsetMin(), -safeArea->GetRect()->OffsetMax());
    }
}

Ref<Camera> UICameraToCanvasSetter::FindCamera() {
    const Ref<Camera> camera = Camera::WithTag("UICamera");
    return camera ? camera : Camera::Main();
}

void UICameraToCanvasSetter::OnStart() {
    if (const Ref<Camera> camera = FindCamera()) {
        GetComponent<Canvas>()->SetCamera(camera);
    }
}
