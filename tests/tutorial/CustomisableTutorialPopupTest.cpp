/*
 * Checks the tutorial popup's layout, its fading and its pointing hand. The fixture shows one
 * popup on the map; Setup then gives it a step, and the tests measure its parts. Setup may be
 * called again on the same popup, and a popup opened with content needs no such call from the
 * test. A reference reads as empty once its object is gone, which the last test relies on.
 */
#include "support/GameTest.h"
#include "tutorial/CustomisableTutorialPopup.h"
#include "ui/popups/PopupHost.h"

#include "engine/animation/rig/RigRenderer.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace {

using CommonCore::TutorialStep;
using CommonCore::CoreEnums::Tutorial::PointerType;
using CommonCore::CoreEnums::Tutorial::TutorialStepType;

class CustomisableTutorialPopupTest : public GameTest {
protected:
    // The popup is shown without a step, so its Panel stays hidden until a test calls Setup.
    CustomisableTutorialPopupTest() {
        Run("to-map");
        m_popup = PopupHost::Show<CustomisableTutorialPopup>();
        Run("frames 3");
    }

    // The path must exist below the popup, as what Find returns is used at once.
    Ref<RectTransform> Part(const std::string& path) const {
        return RectTransform::Of(m_popup->GetTransform()->Find(path)->GetSceneObject());
    }

    Ref<CustomisableTutorialPopup> m_popup;
};

TEST_F(CustomisableTutorialPopupTest, ASheetStandsWhereTheStepSaysAndIsAsHighAsWhatItShows) {
    ASSERT_TRUE(m_popup);
    EXPECT_FALSE(Part("Panel")->GetSceneObject()->IsActive());
    TutorialStep step;
    step.InfoTextLocalizationKey = "MAP_TUTORIALS/chapter_menu";
    step.InfoPopupHeight = 0.75f;
    m_popup->Setup(CustomisableTutorialPopup::Image::Cobb, step, false, nullptr, nullptr);
    const float height = RectTransform::Of(m_popup.Get())->Height();
    // The offset counts from the middle: height / 2 * (0.75 - 0.5). On a popup 800 high that is
    // 100, while a step height of 1 gives 200.
    EXPECT_NEAR(Part("Panel")->AnchoredPosition().y, height / 2 * 0.25f, 0.01f);
    EXPECT_TRUE(Part("Panel")->GetSceneObject()->IsActive());
    EXPECT_FALSE(Part("Panel/TapHint")->GetSceneObject()->IsActive());
    // Its margins, the picture and the words; the tap hint is hidden.
    EXPECT_FLOAT_EQ(Part("Panel")->SizeDelta().y, 75 + 200 + 100);
    EXPECT_TRUE(m_popup->Finger() == nullptr);

    // The background fades in, and the back key leaves the popup to its tutorial.
    Run("seconds 1\nback\nseconds 1");
    EXPECT_FALSE(m_popup->IsClosing());
    const Ref<Image> overlay = m_popup->GetTransform()->Find("Overlay")->GetComponent<Image>();
    EXPECT_NEAR(overlay->GetColor().a, 0.5f, 0.01f);
}

// Opened with a text in its content, it shows that at once, as high as the content says.
TEST_F(CustomisableTutorialPopupTest, ItsContentCanSetItUp) {
    // The fixture's popup is closed first, so that the search below is for the one opened with
    // content.
    m_popup->Close();
    Run("show CustomisableTutorialPopup text MAP_TUTORIALS/tvt_event image Cobb height 1\nseconds 1");
    const Ref<CustomisableTutorialPopup> shown = Scenes::FindComponent<CustomisableTutorialPopup>();
    ASSERT_TRUE(shown);
    const Ref<RectTransform> panel = RectTransform::Of(shown->GetTransform()->Find("Panel")->GetSceneObject());
    EXPECT_TRUE(panel->GetSceneObject()->IsActive());
    EXPECT_NEAR(panel->AnchoredPosition().y, RectTransform::Of(shown.Get())->Height() / 4, 0.01f);
    // The tap hint shows here and adds 50 to the 375 of margins, picture and words.
    EXPECT_FLOAT_EQ(panel->SizeDelta().y, 75 + 200 + 100 + 50);
}

TEST_F(CustomisableTutorialPopupTest, TheHandTapsSlidesOrCrossesAsTheStepAsksAndGoesWithThePopup) {
    const Ref<Transform> target = Scenes::Find("PlayButton")->GetTransform();
    // The step's type picks the animation, and for ExplodeBooster the target index does too: 0
    // gives Zev and 2 gives Yellow. In the last case the pointer is an arrow, and so is the name.
    const std::vector<std::tuple<TutorialStepType, int, PointerType, std::string>> cases = {
        {TutorialStepType::MakeMatch, 0, PointerType::Finger, "Tap"},
        {TutorialStepType::ExplodeBooster, 0, PointerType::Finger, "Zev"},
        {TutorialStepType::ExplodeBooster, 2, PointerType::Finger, "Yellow"},
        {TutorialStepType::WaitForUserInput, 0, PointerType::Arrow, "Arrow"},
    };
    for (const auto& [type, index, pointer, animation] : cases) {
        TutorialStep step;
        step.StepType = type;
        step.TargetIndex = index;
        step.PointerType = pointer;
        step.PointerRotation = CustomisableTutorialPopup::PointerRotation::Down;
        step.InfoTextLocalizationKey = "MAP_TUTORIALS/chapter_menu";
        // The same popup is set up anew for each case, so the hand must change with the step and
        // not stay as the case before left it.
        m_popup->Setup(CustomisableTutorialPopup::Image::Flick, step, true, target, nullptr);
        Run("seconds 1");
        Picture("customisable-tutorial-" + animation);
        ASSERT_TRUE(m_popup->Finger());
        EXPECT_EQ(m_popup->FingerAnimationName(), animation);
        EXPECT_FLOAT_EQ(m_popup->Finger()->GetTransform()->Rotation(), 180);
        EXPECT_TRUE(m_popup->Finger()->GetComponentInChildren<RigRenderer>());
    }
    EXPECT_FLOAT_EQ(Part("Panel")->SizeDelta().y, 75 + 200 + 100 + 50);
    const Ref<SceneObject> finger = m_popup->Finger();
    m_popup->Close();
    Run("seconds 1");
    EXPECT_FALSE(finger);
    // The popup may still be fading or already be gone; if it is there, its fade must be heading
    // for full transparency.
    EXPECT_EQ(m_popup ? m_popup->FadeTargetColor().a : 0, 0);
}

} // namespace
