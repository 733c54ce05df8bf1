/*
 * Opens two scenes made for testing with the show command and reads what they leave: the passes
 * and failures of the one, the popups held by the other.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "support/GameTest.h"
#include "tools/scenes/NullTests.h"
#include "tools/scenes/PopupTestScene.h"

namespace {

class TestScenesTest : public GameTest {};

TEST_F(TestScenesTest, TheNullTestsPassFourTimesWithoutAFaultAndThePopupSceneFindsAndClearsItsPopups) {
    Run("to-map\nshow NullTests");
    EXPECT_EQ(NullTests::Passes(), 4);
    EXPECT_TRUE(NullTests::LastFailures().empty());
    // Inactive objects are searched too, so the scene must be gone and not just hidden.
    EXPECT_FALSE(Scenes::FindComponent<NullTests>(Inactive::Include));

    Run("show PopupTestScene");
    const Ref<PopupTestScene> scene = Scenes::FindComponent<PopupTestScene>();
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->Host());
    const Ref<Transform> notice = scene->GetChildTransform("Notice");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->GetSceneObject()->Name(), "Notice");
    // Only the root's own children count.
    EXPECT_FALSE(scene->GetChildTransform("Panel"));
    EXPECT_FALSE(scene->InstantiatePopupAsTemplate({}));
    scene->ClearAllPopups();
    EXPECT_FALSE(scene->GetChildTransform("Notice"));
    EXPECT_FALSE(scene->GetChildTransform("Choices"));
    // Clearing again with nothing left must go through as well.
    scene->ClearAllPopups();
}

} // namespace
