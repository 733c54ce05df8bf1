/*
 * Checks the level's HUD: goals and their flying icons, the checkpoint bar, banner, pause menu,
 * bird tab and popups. The tests drive the game by script and then compare shown texts, positions
 * and time scales. Many pin down moments within an animation, so their waits add up and depend on
 * what was run before. Several also rely on two clocks, since menus keep moving while the game's
 * time scale is 0.
 */
#include "content/localization/GameLocalizer.h"
#include "core/util/runtime/TimeManager.h"
#include "engine/base/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "level/birds/Bird.h"
#include "level/flow/GameManager.h"
#include "level/hud/LevelUI.h"
#include "level/hud/PanelActiveBird.h"
#include "level/hud/goals/UILevelGoal.h"
#include "level/hud/goals/UILevelGoals.h"
#include "level/model/database/GameDatabase.h"
#include "level/objects/pigs/PigComponent.h"
#include "level/presentation/camera/CameraController.h"
#include "programs/slingcart-drive/Finger.h"
#include "support/LevelTest.h"

#include <algorithm>

namespace {

class HudTest : public LevelTest {
protected:
    // For objects that must be visible now: at(0) throws when nothing is shown under the name.
    // Hidden ones have to be looked up through Scenes::Find.
    static Ref<SceneObject> Shown(const std::string& name) { return Finger::FindShown(name).at(0); }
};

TEST_F(HudTest, AGoalCountsAndWinsWhenItsIconLands) {
    Open("one-move");
    Break(At<PigComponent>(24, 0.5));
    // Counted from the break, the icon is still in flight at 0.7 + 0.6 = 1.3 seconds, and the goal
    // reads 1. At 1.5 it has landed, the goal reads 0 and the level is won.
    RunSeconds(0.7);
    Picture("goal-flight");
    RunSeconds(0.6);
    Run("expect-shown FlyingGoals/FlyingGoal 1\nexpect-text Goals 1\nexpect GameManager.gameState PlayerTurn");
    RunSeconds(0.2);
    Run("expect-gone FlyingGoals/FlyingGoal\nexpect-text Goals 0\nexpect GameManager.gameState Win");
}

TEST_F(HudTest, TheBarAndTheGoalsFollowTheCheckpoints) {
    Open("three-stops");
    for (const auto& [fill, goals] : {std::pair{0.f, "1"}, {0.5f, "1"}, {1.f, "2"}}) {
        Run(std::string("wait-turn\nseconds 0.5\nexpect-shown Sign/DestroyToCollect 1\nexpect-text Goals ") + goals);
        // Three stops give fills of 0, 0.5 and 1. A float holds these exactly, so they can be
        // compared without a tolerance.
        EXPECT_EQ(Shown("Checkpoints/Window/Fill")->GetComponent<Image>()->FillAmount(), fill);
        Picture("bar-" + std::to_string(fill));
        // Leaves the last checkpoint's pigs standing. Breaking one would change the open goals
        // that the fast-forward part below starts from.
        if (fill == 1) break;
        Break(At<PigComponent>(16, 0.5));
        RunSeconds(4);
    }
    // The last bird of the last checkpoint, with its goals still open, can be hurried.
    Run("set CoreLevelManager.m_movesAmount 1\naim -30 1\nlet-go\nwait-tappable FastForwardButton");
    Run("tap FastForwardButton\nframes 2");
    EXPECT_EQ(Lumo::TimeManager::TimeScale(), 4);
    Picture("fast-forward");
    Run("wait-until GameManager.gameState GameOver");
    // The hurried time scale must not outlast the shot that it was for.
    EXPECT_EQ(Lumo::TimeManager::TimeScale(), 1);
}

// A level runs from the left in every language, and so does all that stands on it: the bar of its stops, the boosters'
// row, and the pause menu's buttons and cards.
TEST_F(HudTest, InArabicTheStopsStillRunFromTheLeftAndThePauseButtonsKeepTheirPlaces) {
    Run("map-at 14");
    Open("three-stops");
    // The language changes with the level already open, so the HUD on screen has to keep its order
    // through the change.
    Service<UI::Localizer>()->SetLocale("ar-AE", {});
    Run("wait-turn\nseconds 0.5");
    // Gives the horizontal centre on screen. A missing object is reported by name and yields 0, so
    // the remaining comparisons still run.
    const auto x = [](const std::string& name) {
        const Ref<SceneObject> found = Scenes::Find(name);
        EXPECT_TRUE(found) << name;
        return found ? RectTransform::Of(found.Get())->ScreenRect().Center().x : 0.f;
    };
    for (const char* row : {"Empty", "Filled", "Current"}) {
        const std::string points = std::string("Checkpoints/") + row + "/";
        EXPECT_LT(x(points + "1"), x(points + "2")) << row;
        EXPECT_LT(x(points + "2"), x(points + "3")) << row;
    }
    const auto children = Scenes::Find("Boosters/Buttons")->GetTransform()->Children();
    ASSERT_EQ(children.size(), 3u);
    // Compares neighbours, starting at 1 because each step looks back at the child before it. The
    // order of the children must be the order on screen.
    for (size_t i = 1; i < children.size(); ++i) {
        EXPECT_LT(RectTransform::Of(children[i - 1]->GetSceneObject())->ScreenRect().Center().x,
                  RectTransform::Of(children[i]->GetSceneObject())->ScreenRect().Center().x)
            << children[i]->GetSceneObject()->Name();
    }
    Picture("arabic-stops");
    Run("tap Pause\nseconds 1");
    EXPECT_LT(x("Buttons/Quit"), x("Buttons/Music"));
    EXPECT_LT(x("Buttons/Sound"), x("Buttons/Haptics"));
    EXPECT_LT(x("HowToPlay/Drag"), x("HowToPlay/Anger"));
    EXPECT_LT(x("HowToPlay/Anger"), x("HowToPlay/Info"));
    Picture("arabic-pause");
}

// The level does not wait for the banner: a shot may go under it, and it leaves on time. A tap hurries it.
TEST_F(HudTest, TheBannerLeavesByItselfAndATapHurriesIt) {
    // Left alone, the banner is still there at 3.1 seconds and gone at 3.4.
    Run("open-level one-move\nwait LevelStartPopup\nseconds 3.1\nexpect-shown LevelStartPopup");
    Run("seconds 0.3\nexpect-gone LevelStartPopup");
    Run("open-level one-move\nwait LevelStartPopup\nwait-turn\naim 30 1\nlet-go");
    Run("expect GameManager.gameState BirdAttack\nexpect-shown LevelStartPopup");
    // Tapped at 0.5 seconds, the banner is still leaving at 0.8 and gone at 1.2, long before it
    // would go by itself.
    Run("open-level one-move\nwait LevelStartPopup\nseconds 0.5\ntap 640 650\nseconds 0.3");
    Picture("banner-hurried");
    Run("expect-shown LevelStartPopup\nseconds 0.4\nexpect-gone LevelStartPopup");
}

TEST_F(HudTest, APauseStopsTheBirdButNotTheStrip) {
    Open("one-move");
    const Ref<Bird> bird = Game().CurrentBird();
    Run("aim 30 1\nlet-go\nseconds 0.3\ntap Pause");
    // Taken after the tap on Pause, so it is the place where the bird has to stay.
    const Vector2 place = PlaceOf(bird);
    const Ref<Transform> strip = Shown("Edge/Strip")->GetTransform();
    const float stripStart = strip->LocalPosition().x;
    RunSeconds(1);
    Picture("paused");
    // The bird must have been stopped high in the air, or standing still would prove nothing about
    // the pause.
    EXPECT_GT(place.y, 4);
    EXPECT_EQ(PlaceOf(bird), place);
    // Within the same second the strip travels more than 100 units, as it does not depend on the
    // game's time.
    EXPECT_GT(strip->LocalPosition().x, stripStart + 100);
    Run("tap Resume\nframes 5");
    EXPECT_GT(PlaceOf(bird).x, place.x);
}

TEST_F(HudTest, APopupComesAndGoesOverAPausedLevel) {
    Open("one-move");
    // Going back closes only the popup on top. The pause menu stays beneath it, so Resume can
    // still be tapped.
    Run("tap Pause\nshow MessagePopup\nseconds 1\nexpect-shown MessagePopup\nback\nwait-gone MessagePopup\ntap Resume");
}

TEST_F(HudTest, MutedMusicStaysMutedAfterARestart) {
    const auto isMarked = [] { return Shown("Music/Off")->GetComponent<Image>()->IsEnabled(); };
    // Waits three seconds before recording two, so that the recording starts well after the tap or
    // restart before it.
    const std::string listen = "seconds 3\nrecord " + m_saves.Path() + "/sound.wav 2";
    Open("one-move");
    Run("tap Pause\nseconds 0.5\ntap Sound\n" + listen);
    // The sound effects are switched off first, so what can still be heard is the music. Only
    // after the tap on Music must the recording be silent.
    Run("expect-output silent 0\ntap Music\n" + listen + "\nexpect-output silent");
    Picture("muted");

    Run("restart\nto-map\n" + listen + "\nexpect-output silent");
    Open("one-move");
    Run("tap Pause\nseconds 0.5");
    // The button has to show the muted state as well, not just the recording.
    EXPECT_TRUE(isMarked());
}

TEST_F(HudTest, ComingBackToTheAppUnfoldsOnlyAnOpenMenu) {
    Open("one-move");
    Run("tap BirdInfo\nwait TutorialPopup\nseconds 1");
    Picture("bird-info");
    // With a popup already open, coming back to the app must not lay the pause menu over it. The
    // next lines do the same during a plain turn, where the menu does appear and the game is
    // paused.
    Run("pause\nresume\nseconds 1\nexpect-gone Resume\nback\nwait-until GameManager.gameState PlayerTurn");
    Run("expect-gone Resume\npause\nresume\nexpect GameManager.gameState Paused\ntap Resume\nwait-turn");
}

// The pause menu's strip slides out on the real world's clock while the game's time stands still beneath the menu,
// and back in once the game goes on.
TEST_F(HudTest, ThePauseStripSlidesWhileTheGameStandsStill) {
    Open("one-move");
    Run("wait-turn");
    // The folded place is read before the pause, as the strip has to return to exactly there.
    const Ref<RectTransform> strip = RectTransform::Of(Scenes::Find("Strip").Get());
    const float folded = strip->AnchoredPosition().x;
    // Four frames in, the strip must be on its way, between its folded place and its open one at
    // -40.
    Run("tap Pause\nframes 4");
    EXPECT_GT(strip->AnchoredPosition().x, folded);
    EXPECT_LT(strip->AnchoredPosition().x, -40);
    Run("seconds 1");
    // The strip reached its end while the game's time scale was 0, so it cannot have been moved by
    // scaled time.
    EXPECT_EQ(Lumo::TimeManager::TimeScale(), 0);
    EXPECT_EQ(strip->AnchoredPosition().x, -40);
    Run("tap Resume\nseconds 1");
    EXPECT_EQ(strip->AnchoredPosition().x, folded);
}

// A goal's icon flies to where the level's camera sees its widget, as the flying icons' layer spans that camera's view;
// the HUD's own camera is not asked, should it ever look at another part of the world.
TEST_F(HudTest, AGoalFliesToItsWidgetAsTheLevelsCameraSeesIt) {
    Open("one-move");
    const Ref<CameraController> cameras = Service<CameraController>();
    const Ref<Transform> hud = cameras->IngameUICamera()->GetTransform();
    // Moves the HUD's camera aside so that the two cameras see the widget at different places. The
    // assertion on their distance below makes sure that the landing point can tell them apart.
    hud->SetPosition(hud->Position() + Vector3(4, 3, 0));
    const std::optional<Vector2> widget = Service<UILevelGoals>()->GetGoalWorldPos(GoalType::DestroyToCollect);
    ASSERT_TRUE(widget);
    const Vector2 landing = cameras->CurrentCamera()->WorldToViewport(*widget);
    ASSERT_GT(Math::Distance(landing, cameras->IngameUICamera()->WorldToViewport(*widget)), 0.1f);

    const Ref<SceneObject> icon = Service<LevelUI>()->StartCollectLevelGoal(
        GoalType::DestroyToCollect, *Service<GameDatabase>()->GetUIGoalTemplate(GoalType::DestroyToCollect),
        {InWorld({20, 5}), 0}, 1, 0);
    ASSERT_TRUE(icon);
    // Just short of the landing: the icon has to be active still to be measured, yet within 0.01
    // of its goal. Running longer would lose it, running shorter would leave it too far away.
    RunSeconds(1.38);
    ASSERT_TRUE(icon->IsActive());
    EXPECT_LT(Math::Distance(RectTransform::Of(icon.Get())->AnchorMin(), landing), 0.01f);
}

// The stage counts pigs only, so a firefly, whose icon there is, has nowhere to fly to.
TEST_F(HudTest, AGoalWithoutAWidgetStartsNoFlight) {
    Open("one-move");
    Service<LevelUI>()->UpdateLevelGoalUICollectAnimation(GoalType::Firefly, {InWorld({20, 5}), 0}, 0, 1);
    Run("frames 2\nexpect-gone FlyingFirefly");
    // A flight that was counted but never started would leave the HUD animating, and whoever waits
    // for it would wait on.
    EXPECT_FALSE(Service<LevelUI>()->IsAnimating());
}

// A goal's sparkle plays each time its number comes to none: also for a copy of a done goal's object, collected later.
TEST_F(HudTest, AGoalsSparklePlaysEachTimeItsNumberComesToNone) {
    Open("one-move");
    Ref<UILevelGoal> widget;
    ASSERT_TRUE(Service<UILevelGoals>()->TryGetUILevelGoal(GoalType::DestroyToCollect, widget));
    // The HUD's effects layer.
    const Ref<Transform> effects = widget->GetTransform()->Parent()->Parent()->Parent()->Find("Effects");
    ASSERT_TRUE(effects);
    // Counts the active effects with at least one living particle system. An effect that has
    // played out may stay as a child, so counting the children alone would not do.
    const auto sparkling = [&effects] {
        int count = 0;
        for (int child = 0; child < effects->ChildCount(); ++child) {
            const Ref<SceneObject> effect = effects->Child(child)->GetSceneObject();
            const auto systems = effect->GetComponentsInChildren<ParticleSystem>();
            count += effect->IsActive() &&
                     std::ranges::any_of(systems, [](const auto& system) { return system->IsAlive(); });
        }
        return count;
    };
    widget->UpdateGoals(0);
    RunSeconds(0.1);
    EXPECT_EQ(sparkling(), 1);
    // The first sparkle has to die out, or the 1 expected after the second update could be the old
    // one still playing.
    RunSeconds(4);
    EXPECT_EQ(sparkling(), 0);
    // The number is none already, so the sparkle must answer to the call and not to a change of
    // the number.
    widget->UpdateGoals(0);
    RunSeconds(0.1);
    EXPECT_EQ(sparkling(), 1);
}

TEST_F(HudTest, TheBirdInHandSlidesOutWhileTheSlingIsDrawn) {
    Open("one-move");
    const Ref<Transform> tab = All<PanelActiveBird>().at(0)->GetTransform()->Find("Tab");
    RunSeconds(1);
    // The resting place is read after a second, once the tab has settled, and serves as the
    // reference for both checks below.
    const float hidden = tab->LocalPosition().x;
    Run("aim 30 1\nseconds 1");
    EXPECT_GT(tab->LocalPosition().x, hidden + 100);
    Run("let-go\nseconds 1");
    // After the shot the tab goes back to within 1 unit of where it rested.
    EXPECT_NEAR(tab->LocalPosition().x, hidden, 1);
    Picture("last-bird");
}

TEST_F(HudTest, TheFirstPauseShowsTheCrossPromotion) {
    // The news feed gets its content before the level opens, so there is something to show at the
    // first pause.
    Run("server fill-ads NewsFeed plain\nmap-at 7");
    Open("one-move");
    // The dialog comes up over the pause menu and has to be closed with its button before Resume
    // can be reached.
    Run("tap Pause\nwait DeviceDialog\ntap Button0\ntap Resume\nwait-turn");
}

} // namespace
