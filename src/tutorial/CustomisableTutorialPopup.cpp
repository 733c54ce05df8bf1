/*
 * Shows a tutorial panel with an optional picture, text, tap hint and pointer, over a background
 * that fades. Setup does the work, called either by Init from a content table or directly with a
 * step. It only sets the fade's target colour; OnFrame moves the overlay there. OnDisappearing
 * removes the pointer and turns the fade back to clear.
 */
#include "tutorial/CustomisableTutorialPopup.h"

#include "core/util/ui/RectTransformExtensions.h"
#include "ui/animation/UIAnimSequencePlayer.h"
#include "ui/localization/labels/LocalizedRichText.h"

#include "engine/animation/rig/RigRenderer.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LineLayout.h"

#include <algorithm>

DESCRIBE(CustomisableTutorialPopup::ImageSpritePair) {
    FIELDS(ImageKey, Sprite);
}

DESCRIBE(CustomisableTutorialPopup) {
    FIELDS(m_popupTransform, m_fingerTemplate, m_verticalLayoutGroup, m_overlayButton, m_imageContainer, m_image,
           m_text, m_tapText);
    OPTIONAL_FIELDS(m_images, DelayedAppearAnimName, FadeColor, FadeSpeed, ArrowAnimationName,
                    FingerTapMatchAnimationName, FingerTapHorizontalAnimationName, FingerTapCrossAnimationName);
    STATE(m_fadeTargetColor, m_fingerAnimationName);
}

DESCRIBE(CommonCore::TutorialStep) {
    OPTIONAL_FIELDS(StepType, StartingDelay, TargetIndex, InfoTextLocalizationKey, InfoPopupHeight, PointerRotation,
                    PointerType);
}

namespace {

constexpr Color Clear{0, 0, 0, 0};
// The panel's own margins, with nothing in it.
constexpr float EmptyPanelHeight = 75;

// Gives null for a missing button or one without an image, so callers test the result.
Ref<::Image> OverlayImage(const Ref<Button>& button) {
    return button ? button->GetComponent<::Image>() : nullptr;
}

} // namespace

void CustomisableTutorialPopup::OnAwake() {
    Super::OnAwake();
    // The overlay starts transparent, so the first fade begins from nothing and not from the
    // colour it was laid out with.
    if (const Ref<::Image> overlay = OverlayImage(m_overlayButton)) overlay->SetColor(Clear);
    m_fadeTargetColor = Clear;
}

// Init or Setup may have run before this, which m_isSetUp records; without that test the panel
// they had just shown would be hidden.
void CustomisableTutorialPopup::OnStart() {
    Super::OnStart();
    // Until a step is set up; one that came with the content stays.
    if (m_popupTransform && !m_isSetUp) m_popupTransform->GetSceneObject()->SetActive(false);
}

// The background moves towards its target in game time, a share of the way each frame.
void CustomisableTutorialPopup::OnFrame() {
    const Ref<::Image> overlay = OverlayImage(m_overlayButton);
    if (!overlay) return;
    // With a delta of 0.02 and a FadeSpeed of 5 the share is 0.1: an alpha going from 0 to 0.5
    // reaches 0.05, then 0.095. The upper limit keeps a long frame from overshooting the target.
    const float share = std::clamp(Time::Delta() * FadeSpeed, 0.f, 1.f);
    const Color now = overlay->GetColor();
    overlay->SetColor({now.r + (m_fadeTargetColor.r - now.r) * share, now.g + (m_fadeTargetColor.g - now.g) * share,
                       now.b + (m_fadeTargetColor.b - now.b) * share, now.a + (m_fadeTargetColor.a - now.a) * share});
}

void CustomisableTutorialPopup::Init(const ContentTable& content) {
    Super::Init(content);
    const std::string text = GetContentText("text");
    // Without a text no step is set up, and OnStart then hides the panel.
    if (text.empty()) return;
    CommonCore::TutorialStep step;
    step.InfoTextLocalizationKey = text;
    // No height leaves the step's default. A given one must begin with a number, as std::stof
    // throws otherwise.
    if (const std::string height = GetContentText("height"); !height.empty()) step.InfoPopupHeight = std::stof(height);
    // A name that is no known image counts as None, which hides the picture's container.
    const Image image = ParseEnum<Image>(GetContentText("image")).value_or(Image::None);
    // Content names no target, so a popup made this way has the tap hint but no pointer.
    Setup(image, step, true, nullptr, nullptr);
}

void CustomisableTutorialPopup::Setup(Image image, const CommonCore::TutorialStep& step, bool showTapHint,
                                      const Ref<Transform>& pointerTarget, const Ref<Camera>& referenceCamera) {
    using namespace CommonCore::CoreEnums::Tutorial;
    m_isSetUp = true;
    m_fadeTargetColor = FadeColor;

    m_imageContainer->GetSceneObject()->SetActive(image != Image::None);
    if (image != Image::None) {
        const auto pair = std::ranges::find(m_images, image, &ImageSpritePair::ImageKey);
        // An image missing from the list clears the sprite, so that the picture of an earlier step
        // does not stay.
        m_image->SetSprite(pair != m_images.end() ? pair->Sprite : nullptr);
    }
    m_text->SetText(step.InfoTextLocalizationKey);
    m_tapText->GetSceneObject()->SetActive(showTapHint);

    const float height = RectTransform::Of(this)->Height();
    // An InfoPopupHeight of 0.5 gives no offset. On a height of 1000, 1 gives 250 and 0 gives
    // -250, so values from 0 to 1 move the panel by at most a quarter of the height.
    m_popupTransform->SetAnchoredPosition({0, height / 2 * (step.InfoPopupHeight - 0.5f)});
    m_popupTransform->GetSceneObject()->SetActive(true);

    // A pointer needs a target, a type other than None and a template; without one of them the
    // step shows the panel alone.
    if (pointerTarget && step.PointerType != PointerType::None && m_fingerTemplate) {
        m_finger = Instantiate(m_fingerTemplate.Get(), pointerTarget->Position(), 0, GetTransform());
        // PointerRotation counts quarter turns: 3 gives 270.
        m_finger->GetTransform()->SetRotation(90.f * static_cast<float>(step.PointerRotation));
        m_fingerAnimation = m_finger->GetComponentInChildren<RigRenderer>();
        if (step.PointerType == PointerType::Finger) {
            // An ExplodeBooster step plays the horizontal tap for target index 0 and the cross tap
            // for any other; all other step types play the match tap.
            m_fingerAnimationName = step.StepType != TutorialStepType::ExplodeBooster ? FingerTapMatchAnimationName
                                    : step.TargetIndex != 0                           ? FingerTapCrossAnimationName
                                                            : FingerTapHorizontalAnimationName;
        } else {
            m_fingerAnimationName = ArrowAnimationName;
            const Ref<Canvas> canvas = RectTransformExtensions::RootCanvas(*pointerTarget);
            const Ref<Camera> seenBy = canvas ? canvas->GetCamera() : nullptr;
            // The target's canvas may be drawn by another camera than the reference one, so its
            // position goes through the screen: world to screen by the canvas's camera, then back
            // to world by the reference camera. If either is missing, the pointer stays at the
            // target's own position.
            if (seenBy && referenceCamera) {
                const Vector2 screen = seenBy->WorldToScreen(Vector2(pointerTarget->Position()));
                m_finger->GetTransform()->SetPosition2D(referenceCamera->ScreenToWorld(screen));
            }
        }
        if (m_fingerAnimation && !m_fingerAnimationName.empty()) m_fingerAnimation->Play(m_fingerAnimationName, true);
    }

    // Comes after the image, hint and panel have been switched on or off, because only active
    // parts are counted.
    AdaptPopupHeight();
    if (m_animSequencePlayer && !DelayedAppearAnimName.empty()) m_animSequencePlayer->Play(DelayedAppearAnimName, true);
}

// Adds the heights of the active parts to the empty panel's: with an image of 200, a text of 100
// and the hint hidden, 75 + 200 + 100 = 375. The width is kept, and the layout is marked so that
// it places the parts anew.
void CustomisableTutorialPopup::AdaptPopupHeight() {
    float height = EmptyPanelHeight;
    for (const Ref<RectTransform>& part : {m_imageContainer, RectTransform::Of(m_text->GetSceneObject()),
                                           RectTransform::Of(m_tapText->GetSceneObject())}) {
        if (part && part->GetSceneObject()->IsActive()) height += part->Height();
    }
    m_popupTransform->SetSizeDelta({m_popupTransform->SizeDelta().x, height});
    if (m_verticalLayoutGroup) m_verticalLayoutGroup->InvalidateLayout();
}

void CustomisableTutorialPopup::OnDisappearing() {
    // The reference is cleared after the destruction, so a second call finds no pointer to
    // destroy.
    if (m_finger) Destroy(m_finger.Get());
    m_finger = nullptr;
    // Only the target changes here; the overlay fades out over the frames that OnFrame still gets.
    m_fadeTargetColor = Clear;
    Super::OnDisappearing();
}
