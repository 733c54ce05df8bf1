#pragma once

#include "ui/popups/Popup.h"

#include "engine/base/Color.h"
#include "engine/reflect/Enum.h"

#include <string>
#include <vector>

class Button;
class Camera;
class ColumnLayout;
class Image;
class LocalizedRichText;
class RectTransform;
class RigRenderer;
class Sprite;
class Transform;

namespace CommonCore {
struct TutorialStep;
}

// A popup for tutorials told step by step: a bird's picture, a few words, a tap hint and a finger or an arrow at what
// the step is about, over a background that fades in.
class CustomisableTutorialPopup : public UI::Popup {
    DESCRIBED(CustomisableTutorialPopup, UI::Popup)

public:
    enum class Image { None, Cobb, Flick };
    friend ENUM_NAMES(Image, None, Cobb, Flick)
        // The pointer's turn, by quarters from pointing up.
        enum class PointerRotation {
            Up,
            Right,
            Down,
            Left
        };
    friend ENUM_NAMES(PointerRotation, Up, Right, Down, Left)

        struct ImageSpritePair {
        DESCRIBED(ImageSpritePair)

        Image ImageKey = Image::None;
        Ref<Sprite> Sprite;
    };

    // Opened with a "text" in its content, it shows that at once, with the content's "image" (a name of Image) and
    // "height" (0 to 1) and a tap hint, so that a plain popup step can open it.
    void Init(const ContentTable& content) override;
    // The target and the camera may be none; a target on a canvas is seen from the camera for an arrow.
    void Setup(Image image, const CommonCore::TutorialStep& step, bool showTapHint, const Ref<Transform>& pointerTarget,
               const Ref<Camera>& referenceCamera);
    // The panel as high as what it shows.
    void AdaptPopupHeight();
    void SetFadeColorTarget(Color color) { m_fadeTargetColor = color; }

    // The step's own back key: none. Only the tutorial closes the popup.
    void BackButtonPress() override {}
    Color FadeTargetColor() const { return m_fadeTargetColor; }
    const std::string& FingerAnimationName() const { return m_fingerAnimationName; }
    const Ref<SceneObject>& Finger() const { return m_finger; }

private:
    void OnAwake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisappearing() override;

    Ref<RectTransform> m_popupTransform;
    Ref<SceneObject> m_fingerTemplate;
    Ref<RigRenderer> m_fingerAnimation;
    Ref<ColumnLayout> m_verticalLayoutGroup;
    Ref<Button> m_overlayButton;
    Ref<RectTransform> m_imageContainer;
    Ref<::Image> m_image;
    Ref<LocalizedRichText> m_text;
    Ref<LocalizedRichText> m_tapText;
    std::vector<ImageSpritePair> m_images;
    std::string DelayedAppearAnimName;
    Color FadeColor{0, 0, 0, 0.5f};
    float FadeSpeed = 5;
    std::string ArrowAnimationName = "Arrow";
    std::string FingerTapMatchAnimationName = "Tap";
    std::string FingerTapHorizontalAnimationName = "Zev";
    std::string FingerTapCrossAnimationName = "Yellow";
    Color m_fadeTargetColor{0, 0, 0, 0.5f};
    std::string m_fingerAnimationName;
    Ref<SceneObject> m_finger;
    bool m_isSetUp = false;
};

namespace CommonCore {

namespace CoreEnums::Tutorial {
enum class TutorialStepType { WaitForUserInput, MakeMatch, CreateCobb, CreateFlick, CreateTumbo, ExplodeBooster };
ENUM_NAMES(TutorialStepType, WaitForUserInput, MakeMatch, CreateCobb, CreateFlick, CreateTumbo, ExplodeBooster)
enum class PointerType { None, Arrow, Finger };
ENUM_NAMES(PointerType, None, Arrow, Finger)
} // namespace CoreEnums::Tutorial

// One step of a tutorial told step by step, as it is authored.
struct TutorialStep {
    DESCRIBED(TutorialStep)

    CoreEnums::Tutorial::TutorialStepType StepType = CoreEnums::Tutorial::TutorialStepType::WaitForUserInput;
    float StartingDelay = 0;
    int TargetIndex = 0;
    std::string InfoTextLocalizationKey;
    // From 0 at the lower edge to 1 at the upper.
    float InfoPopupHeight = 0.5f;
    CustomisableTutorialPopup::PointerRotation PointerRotation = CustomisableTutorialPopup::PointerRotation::Up;
    CoreEnums::Tutorial::PointerType PointerType = CoreEnums::Tutorial::PointerType::None;
};

} // namespace CommonCore
