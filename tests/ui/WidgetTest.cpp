/*
 * Drives interface widgets and whole lobby flows through the real scene, then checks what a player
 * would see. A test usually builds its objects from a JSON layout with Show, or walks the running
 * lobby, fetches components with At, and advances time by script lines given to Run or by the
 * driver. Widgets change only as frames pass, so expectations about motion depend on the seconds
 * run just before them. State set early in a test, such as the time scale, server settings or
 * event data, has to be in place before the step that reads it.
 */
#include "InterfaceTest.h"
#include "backend/responses/LeagueEventResponse.h"
#include "backend/responses/PlayerStateResponse.h"
#include "content/downloads/DownloadBar.h"
#include "core/events/assets/Variables.h"
#include "core/events/records/MapEvents.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "level/results/fail/EggRescueFloater.h"
#include "meta/events/EventPurchasableObject.h"
#include "meta/events/SinglePlayerEventStage.h"
#include "meta/events/endgame/EndGameEventManager.h"
#include "programs/slingcart-drive/Finger.h"
#include "support/MapTest.h"
#include "ui/animation/SimpleTween.h"
#include "ui/animation/UIAnimSequencePlayer.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/widgets/EventTimer.h"
#include "ui/widgets/TimeCounter.h"

#include <limits>

namespace {

using WidgetTest = InterfaceTest;
using LobbyTest = MapTest;

// A tile of an event's rewards that costs nothing can be taken whatever the purse holds, and a purchase bounces it. A
// stage's unlock swells its number away in the first half, and lifts its lock and shade in the second.
TEST_F(WidgetTest, AFreeTileCanBeTakenAndAStageOpensInTwoHalves) {
    Show(R"("/Tile": {"template": "ShopEventItem"}, "/Stage": {"template": "ShopEventStage"})");
    const Ref<EventPurchasableObject> tile = At<EventPurchasableObject>("Tile");
    tile->Setup({}, "3", 0, false);
    Run("frames 1\nexpect-shown Tile/Buy/Free\nexpect-shown Tile/Buy/Can\nexpect-gone Tile/Buy/Cannot");
    Run("expect-gone Tile/Buy/Cost\nexpect-gone Tile/Bought\nexpect-text Tile/Count 3");
    tile->SetBought(true);
    // Six frames land in the middle of the bounce, where the scale is above 1.05. The 0.6 seconds
    // that follow outlast it, so the scale is back at exactly 1 and Buy has given way to Bought.
    Run("frames 6");
    EXPECT_GT(tile->GetTransform()->LocalScale().x, 1.05F);
    Run("seconds 0.6\nexpect-gone Tile/Buy\nexpect-shown Tile/Bought");
    EXPECT_FLOAT_EQ(tile->GetTransform()->LocalScale().x, 1.F);

    const Ref<SinglePlayerEventStage> stage = At<SinglePlayerEventStage>("Stage");
    stage->SetLockedState(true);
    Run("frames 1\nexpect-shown Stage/Locked/Label\nexpect-gone Stage/Unlocked");
    stage->Unlock(1);
    // The unlock lasts one second, so 0.55 is just past its half: the number is already
    // transparent and twice its size, while the shade has barely begun to fade. Another 0.6 makes
    // 1.15, which is past the end.
    Run("seconds 0.55\nexpect-shown Stage/Unlocked");
    EXPECT_EQ(At<LocalizedRichText>("Stage/Locked/Label")->Alpha(), 0);
    EXPECT_NEAR(At<Transform>("Stage/Locked/Label")->LocalScale().x, 2, 0.01);
    EXPECT_GT(At<Image>("Stage/Locked/Shade")->Alpha(), 0.5F);
    Run("seconds 0.6");
    EXPECT_EQ(At<Image>("Stage/Locked/Shade")->Alpha(), 0);
    EXPECT_EQ(At<Image>("Stage/Locked/Lock")->Alpha(), 0);
}

TEST_F(WidgetTest, RowsAreOffWhileTheyAreOutsideTheViewport) {
    std::string list = R"("/List": {"template": "ScrollList", "ScrollViewCulling": {})";
    for (int row = 0; row < 8; ++row) {
        list += Format(R"(, "/Content/Row{0}": )", row);
        // CullTarget sits on the Face inside the row and not on the row itself, so it is the Face
        // that goes off and comes back while the row stays as its parent.
        list +=
            R"({"rect": [600, 100], "/Face": {"rect": "fill", "Image": "card", "CullTarget": {"mode": "DisableObject"}}})";
    }
    Show(list + "}");
    Run("seconds 0.5\nexpect-shown Row0/Face\nexpect-gone Row7/Face");
    // Eight rows of 100 make 800 units, more than the view shows at once. Dragging up by 400
    // brings the last row in and pushes the first out, and the drag down undoes it.
    Run("drag 640 500 640 100\nseconds 2\nexpect-gone Row0/Face\nexpect-shown Row7/Face");
    Run("drag 640 220 640 700\nseconds 2\nexpect-shown Row0/Face\nexpect-gone Row7/Face");
}

TEST_F(WidgetTest, OnlyCountdownsAndUnscaledTweensRunAtTimeScaleZero) {
    // The grid has no children and no expectation of its own; it only has to get through its
    // layout with nothing to place.
    Show(
        R"("/Clock": {"Label": {}, "TimeCounter": {"label": "."}}, "/Empty": {"rect": [9, 9], "FlexibleLayoutGrid": {}})");
    // Stopped before either tween starts, so the scaled one cannot gain even a frame's progress.
    Time::SetScale(0);
    Run("frames 1");
    float normal = 0;
    float unscaled = 0;
    SubscriptionBag tweens;
    SimpleTween::Tween(1, [&](float k) { normal = k; }).Start(tweens);
    SimpleTween::Tween(
        1, [&](float k) { unscaled = k; }, {}, {}, SimpleTween::TweenMode::UnscaleTime)
        .Start(tweens);
    At<TimeCounter>("Clock")->ShowEndTimeCountdown(TimeSpan::FromSeconds(100));
    // Read after the countdown has started, so that the later difference comes from the seconds
    // passing and not from the first text being set.
    const std::string before = At<Label>("Clock")->Text();
    Run("seconds 3");
    EXPECT_EQ(normal, 0);
    EXPECT_EQ(unscaled, 1);
    EXPECT_NE(At<Label>("Clock")->Text(), before);
}

TEST_F(WidgetTest, ARequestDuringASequenceChangesNothingAndAReplayEnds) {
    Show(R"("/Card": {"template": "PopupFrame"})");
    const auto player = At<UIAnimSequencePlayer>("Card");
    // The first pass plays with the flag set, the next two without it, so the sequence is also
    // replayed from the state in which it last ended.
    for (const bool resets : {true, false, false}) {
        player->Play("PopupAppear", resets);
        // Asked for while PopupAppear is still running, so it must be dropped. The panel ending at
        // scale 1 shows that the first sequence ran to its end.
        player->Play("PopupDisappear");
        EXPECT_TRUE(player->Animating());
        Run("seconds 1");
        EXPECT_FALSE(player->Animating());
        EXPECT_NEAR(At<RectTransform>("Card/Panel")->LocalScale().x, 1, 0.001);
    }
}

TEST_F(LobbyTest, ASnippetsRevealSlidesThePanelsOutAndBack) {
    Run("server config GameParameterData.UnlockBirdsLevelNumber [0]\nserver config GameParameterData.powerupUnlocking "
        "[]");
    Begin(3);
    Run("wait-tappable PlayButton\nseconds 2");
    const auto panelAt = [](const std::string& name) {
        return RectTransform::Of(Finger::FindShown(name).at(0))->ScreenRect().Center();
    };
    const std::vector<std::string> panels{"TopLeft",     "TopCenter",  "TopRight",     "MiddleLeft",
                                          "MiddleRight", "BottomLeft", "BottomCenter", "BottomRight"};
    // Measured before the win, because these resting places are what the panels are compared with
    // once the reveal is over.
    std::map<std::string, Vector2> homes;
    for (const std::string& panel : panels)
        homes[panel] = panelAt(panel);

    BookWin();
    ReturnToMap();
    Run("wait StarChestPopup\nseconds 1\nback\nwait SnippetRevealPopup\nseconds 1");
    Picture("panels-out");
    // Only a panel's centre has to lie outside the 1280 by 720 screen; an edge may still reach
    // into it.
    const Rect screen(0, 0, 1280, 720);
    for (const std::string& panel : panels)
        EXPECT_FALSE(screen.Contains(panelAt(panel))) << panel;

    // The sequence has to stop running first, and the extra second lets the panels settle to
    // within a tenth of a unit of home.
    Run("tap TapToContinue\nwait-until InternalMailboxConsumer.sequenceRunning false\nseconds 1");
    Picture("panels-back");
    for (const std::string& panel : panels)
        EXPECT_LT(glm::distance(panelAt(panel), homes[panel]), 0.1f) << panel;
}

// A challenge that has just begun, past the saga's end, with the score given.
PlayerStateResponse AChallengeBegun(int score) {
    PlayerStateResponse state;
    const auto event = state.EndGameEvents.emplace_back(std::make_shared<EndGameEventResponse>());
    event->EventId = "challenge";
    // Having begun a second ago and lasting an hour, the challenge is open for the whole of a
    // test.
    event->Start = Time::UtcMilliseconds() - 1000;
    event->End = event->Start + static_cast<std::int64_t>(TimeSpan::FromHours(1).TotalMilliseconds());
    event->MaxSagaLevel = 45;
    event->LevelDifficulty = {1};
    event->Progress.Score = score;
    return state;
}

// Run this before SetData. It puts the map at 46, one past the MaxSagaLevel of 45 in
// AChallengeBegun, and turns on the screen transitions that the tests wait for.
constexpr const char* ChallengeOffline =
    "server live-events off\nmap-at 46\nserver down /game\nset UIScreen.showTransition true";

TEST_F(WidgetTest, AnEndGameEventSwitchesTheLobbysScreenBehindTheCloudsAndBack) {
    Run(ChallengeOffline);
    Service<EndGameEventManager>()->SetData(AChallengeBegun(0));
    EventManager::Send(Event_RequestSequenceRun());

    Run("wait EndGameEventStartPopup\ntap EndGameEventStartPopup/Panel/Ok");
    // The order of these lines is the point: the clouds come up while the old screen is still
    // there, the challenge's picture replaces it under them, and only then do they leave.
    Run("wait CloudTransitionPopup\nexpect-gone Picture/Challenge\nwait Picture/Challenge\nexpect-gone ChapterTitle");
    Run("expect-shown CloudTransitionPopup\nwait-gone CloudTransitionPopup");
    Picture("challenge-screen");

    EventManager::Send(Event_EndGameEventEnded());
    // The same order in reverse: two frames after the event ends the title is still absent, and it
    // returns while the clouds are up.
    Run("frames 2\nexpect-gone ChapterTitle\nwait ChapterTitle\nexpect-shown CloudTransitionPopup");
    Run("expect-gone Picture/Challenge\nwait-gone CloudTransitionPopup");
}

// However far a challenge's score has come, its button names the level after it, and never one below the first.
TEST_F(WidgetTest, AChallengeAtTheHighestScoreStillNamesALevelToPlay) {
    Run(ChallengeOffline);
    // The level after 2,147,483,647 does not fit in an int, so the button is expected to stay at
    // that number and not wrap round to a negative one.
    Service<EndGameEventManager>()->SetData(AChallengeBegun(std::numeric_limits<int>::max()));
    EventManager::Send(Event_RequestSequenceRun());
    Run("wait EndGameEventStartPopup\ntap EndGameEventStartPopup/Panel/Ok\nwait Picture/Challenge\nwait-gone "
        "CloudTransitionPopup");
    Run("expect-text EndGameEventStatus/Points/Amount \"2,147,483,647\"\nexpect-text ChallengePlayButton \"Level "
        "2,147,483,647\"");
}

TEST_F(WidgetTest, TheShopsPicturesAreOffWhileTheyAreOutOfView) {
    const auto isDrawn = [](const std::string& card) {
        // Looks at the Image's enabled flag because the object itself stays findable out of view;
        // at(0) relies on that for coins_giant before any scrolling.
        return Finger::FindShown(card + "/Picture").at(0)->GetComponent<Image>()->IsEnabled();
    };
    Run("tap CoinsArea\ntap More\nseconds 2");
    EXPECT_TRUE(isDrawn("bundle_picnic"));
    EXPECT_FALSE(isDrawn("coins_giant"));
    Run("drag 1100 150 300 150\nseconds 2");
    Picture("shop-scrolled");
    EXPECT_TRUE(isDrawn("coins_giant"));
    Run("drag 300 150 1100 150\nseconds 2");
    EXPECT_TRUE(isDrawn("bundle_picnic"));
    EXPECT_FALSE(isDrawn("coins_giant"));
}

// A shine held still at the middle lights the middle of a card drawn in slices, and not its sides.
TEST_F(WidgetTest, AShineCrossesTheWholeOfASlicedCard) {
    // With a speed of 0 the shine stays where it starts, so one capture after two frames is
    // enough.
    Show(R"("/Card": {"rect": [900, 400], "Image": {"sprite": "card", "color": "#3A6E8C"},
                      "ImageShine": {"shineMode": "BackAndForth", "shineSpeed": 0, "shineRotation": 0, "animateOnStart": true}})");
    Run("frames 2");
    const Bitmap picture = Graphics::CaptureScreen();
    const auto lightAt = [&](float x) {
        const Color color = picture.Sample(x, 0.5f);
        return color.r + color.g + color.b;
    };
    // The light is the sum of three channels, so it runs from 0 to 3. The points 0.35 and 0.65 lie
    // equally far from the middle and must match each other as well as being darker.
    EXPECT_GT(lightAt(0.5f), lightAt(0.35f) + 0.5f);
    EXPECT_GT(lightAt(0.5f), lightAt(0.65f) + 0.5f);
    EXPECT_NEAR(lightAt(0.35f), lightAt(0.65f), 0.05f);
}

// A button a little shorter or taller than its corners keeps its round ends: no row of its straight sides sticks out
// beside them, as one did in the teams' Search button.
TEST_F(WidgetTest, ARoundEndedButtonNearlyAsTallAsItsCornersShowsNoSliver) {
    for (const int height : {99, 100, 101, 104}) {
        Show(R"("/Back": {"rect": [1920, 1080], "Image": {"color": "#FFF7E3"}},
                "/Button": {"template": "ButtonPrimary", "size": [600, )" +
             std::to_string(height) + "]}");
        Run("frames 2");
        const Bitmap picture = Graphics::CaptureScreen();
        // Adds up the differences of the three channels, so one threshold of 0.3 covers a strong
        // change in one channel or small ones in several.
        const auto unlike = [&](Color color, int x, int y) {
            const Color here = picture.Pixel(x, y);
            return std::abs(here.r - color.r) + std::abs(here.g - color.g) + std::abs(here.b - color.b);
        };
        const Color back = picture.Pixel(2, picture.Height() / 2);
        const int middle = picture.Height() / 2;
        int edge = 0;
        // Walks in from the left until the colour leaves the background, and stops at the middle
        // of the picture if it never does. The row is 8 above the middle, outside the nine rows
        // compared below, so a sliver there cannot spoil the reference colour.
        while (edge < picture.Width() / 2 && unlike(back, edge, middle - 8) < 0.3f)
            ++edge;
        // Just inside the side, every row is of the button's own colour.
        const Color side = picture.Pixel(edge + 2, middle - 8);
        float farthest = 0;
        for (int y = middle - 4; y <= middle + 4; ++y) {
            farthest = std::max(farthest, unlike(side, edge + 2, y));
        }
        EXPECT_LT(farthest, 0.3f) << height;
    }
}

TEST_F(WidgetTest, TheDownloadsSnailWalksWhileBytesArriveAndSleepsWhenNoneDo) {
    Show(R"("/Bar": {"template": "DownloadBar", "scale": 2})");
    const auto bar = At<DownloadBar>("Bar");
    const RigPlayer& snail = bar->GetComponentInChildren<RigRenderer>()->Player();
    const auto clipsWithin = [&](double seconds) {
        std::string clips;
        TrackEntryPtr last;
        // The condition returns false each time, so this runs for the full time and serves as a
        // look at the snail on each check.
        m_driver.TryRunUntil(
            [&] {
                const TrackEntryPtr previous = std::exchange(last, snail.Current(0));
                // Entries are compared and not names, which is why Treasure can be listed twice in
                // a row. A change from one looping clip to another is left out. As last starts
                // empty, each call also lists the clip already playing.
                if (previous != last && !(last->Loops() && previous && previous->Loops())) {
                    clips += last->Name() + " ";
                    Picture("snail-" + last->Name());
                }
                return false;
            },
            seconds);
        return clips;
    };
    EXPECT_EQ(clipsWithin(1), "Sleeping ");
    // One of two bytes arrives and then nothing more, so the snail wakes, walks, stands and falls
    // asleep again within the five seconds.
    bar->Show(1, 2);
    EXPECT_EQ(clipsWithin(5), "Wake Move Standing FallSleepShort Sleeping ");
    bar->Show(2, 2);
    EXPECT_EQ(clipsWithin(5), "Treasure Treasure FallAsleep Sleeping ");
}

TEST_F(WidgetTest, ARescuedEggFliesForAsLongAsItHatches) {
    Show(R"("/Plain": "EggRescueFlier", "/First": "EggRescueFlier")");
    std::string arrived;
    for (const std::string name : {"First", "Plain"}) {
        const auto egg = At<EggRescueFloater>(name);
        const Vector3 start = egg->GetTransform()->Position();
        egg->Setup(name == "First", start + Vector3(0, 2, 0));
        // The name is captured by value because the loop variable is gone by the time an egg
        // arrives.
        egg->Init(start + Vector3(4, 0, 0), {egg, [&arrived, name] { arrived += name; }}, false, false);
    }
    const float flight = At<EggRescueFloater>("Plain")->Position->CurrentValue().Duration();
    // At 1.1 times the plain flight only Plain has landed, and at 1.6 times First has too. First
    // was launched earlier, so the order of arrival shows its flight is the longer.
    m_driver.RunSeconds(flight * 1.1);
    Picture("eggs");
    EXPECT_EQ(arrived, "Plain");
    m_driver.RunSeconds(flight * 0.5);
    EXPECT_EQ(arrived, "PlainFirst");
}

TEST_F(WidgetTest, ACountdownPicksTheTwoUnitsThatMatterAndEndsAsAsked) {
    const auto shows = [this](const std::string& label) {
        for (const char* each : {"DaysHours", "HoursMinutes", "MinutesSeconds", "Finished"}) {
            // Fails on a label that is wrongly off as well as on one wrongly on, so exactly one of
            // the four may be active.
            if (At<Transform>(std::string("Timer/") + each)->GetSceneObject()->IsActive() != (label == each)) {
                return false;
            }
        }
        return true;
    };
    const auto text = [this](const std::string& label) { return At<Label>("Timer/" + label)->Text(); };
    Show(R"("/Timer": {"template": "EventTimer"})");
    const Ref<EventTimer> timer = At<EventTimer>("Timer");
    const struct {
        TimeSpan left;
        const char* label;
        const char* text;
    } cases[] = {
        {TimeSpan::FromDays(1) + TimeSpan::FromHours(3), "DaysHours", "1d 3h"},
        {TimeSpan::FromHours(1), "HoursMinutes", "1h 0m"},
        {TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(59), "MinutesSeconds", "59m 59s"},
        {-TimeSpan::FromSeconds(2), "Finished", "Time's up"},
    };
    // One timer goes through all the cases, so each step must also put away the label before it.
    // An hour exactly still counts in hours, and a second less moves to minutes.
    for (const auto& each : cases) {
        timer->UpdateTimer(each.left, false, false);
        Run("frames 1");
        EXPECT_TRUE(shows(each.label)) << each.label;
        EXPECT_EQ(text(each.label), each.text);
        Picture(std::string("event-timer-") + each.label);
    }
    EXPECT_FALSE(At<Transform>("Timer/Clock")->GetSceneObject()->IsActive());

    Show(R"("/Timer": {"template": "EventTimer"})");
    At<EventTimer>("Timer")->UpdateTimer(TimeSpan::Zero(), false, true);
    EXPECT_TRUE(shows("Finished"));
    // With nothing left, the last argument decides: true shows Finished, false switches the whole
    // timer off.
    At<EventTimer>("Timer")->UpdateTimer(TimeSpan::Zero(), false, false);
    EXPECT_FALSE(At<Transform>("Timer")->GetSceneObject()->IsActive());
}

TEST_F(WidgetTest, ASelfUpdatingCountdownTicksEachSecondAndPutsItselfAway) {
    Show(R"("/Timer": {"template": "EventTimer"})");
    const Ref<EventTimer> timer = At<EventTimer>("Timer");
    // Fetched at the start, since it is read after the timer has gone inactive. Three clockwise
    // quarter turns are -270 degrees; adding 720 gives 450, and the remainder by 360 is 90.
    const Ref<Transform> hand = At<Transform>("Timer/Clock/Hand");
    timer->StartSelfUpdate(TimeSpan::FromSeconds(3));
    std::vector<std::string> seen;
    for (int second = 0; second < 3; ++second) {
        // Reading at 0.5, 1.5 and 2.5 seconds keeps each sample well away from a tick.
        Run("seconds 0.5");
        seen.push_back(At<Label>("Timer/MinutesSeconds")->Text());
        Run("seconds 0.5");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0m 3s", "0m 2s", "0m 1s"}));
    EXPECT_FALSE(At<Transform>("Timer")->GetSceneObject()->IsActive());
    // Three ticks of a quarter turn each, clockwise.
    EXPECT_NEAR(std::fmod(hand->LocalRotation() + 720, 360), 90, 1);

    Show(R"("/Timer": {"template": "EventTimer"})");
    // Ticks a second apart take 1.5 to 0.5 and then to -0.5, passing over zero. The timer
    // therefore shows Finished and stays active, as UpdateTimer does for -2 seconds.
    At<EventTimer>("Timer")->StartSelfUpdate(TimeSpan::FromSeconds(1.5));
    Run("seconds 2.5");
    EXPECT_TRUE(At<Transform>("Timer/Finished")->GetSceneObject()->IsActive());
    EXPECT_TRUE(At<Transform>("Timer")->GetSceneObject()->IsActive());
}

} // namespace
