/*
 * Checks the event bus, the clocks and the singletons against a running game: the order of a load,
 * what outlives a level, and what a pause holds back. Handlers append to one string as they are
 * called, and comparing it shows order and number of calls together. Most subscriptions belong to
 * the test and so last across levels, while one is tied to the level's game manager to show that
 * it ends with it.
 */
#include "core/events/EventManager.h"
#include "core/events/assets/GameEvent.h"
#include "core/events/assets/GameEventPayloads.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/streams/StreamExtensions.h"
#include "core/util/routines/RoutineRunner.h"
#include "core/util/runtime/Clocks.h"
#include "core/util/runtime/TimeManager.h"
#include "core/util/runtime/UpdateManager.h"
#include "engine/base/Lifetime.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/AssetLibrary.h"
#include "level/flow/GameManager.h"
#include "level/model/CoreLevel.h"
#include "programs/slingcart-drive/Finger.h"
#include "support/LevelTest.h"
#include "ui/popups/PopupHost.h"

namespace {

// Declared in this unnamed namespace, so the game itself can't send it and disturb the trace.
struct RollCall : EventManager::Event {};

// The bus, the clocks and the singletons, as the running game uses them.
class LevelEventsTest : public LevelTest {
protected:
    using TimeScale = Lumo::TimeManager;

    // Owns the handlers that must go on hearing events while levels come and go.
    Lifetime m_listening;
    std::string m_trace;
};

TEST_F(LevelEventsTest, TheFingerMarkWaitsForTheFlush) {
    Open("two-stops");
    // Its frame is what flushes.
    Game().SetEnabled(false);
    Finger::Pull(m_driver, {700, 400}, {600, 350});
    RunFrames(3);
    // Three frames have passed without the mark, so frames alone don't bring it up. A single one
    // with the game manager enabled does.
    EXPECT_FALSE(Finger::IsShown("FingerMark"));
    Game().SetEnabled(true);
    RunFrames();
    EXPECT_TRUE(Finger::IsShown("FingerMark"));
    Picture("finger-mark");
}

TEST_F(LevelEventsTest, ALoadIsAnnouncedInOrder) {
    Run("to-map");
    // Subscribed only on the map, so that nothing from getting there enters the trace.
    EventManager::AsObservable<Event_OnStartLoadingLevel>().Subscribe(m_listening, [this] { m_trace += "start "; });
    EventManager::AsObservable<Event_OnBeforeLevelLoaded>().Subscribe(m_listening, [this] { m_trace += "before "; });
    EventManager::AsObservable<Event_OnLevelLoaded>().Subscribe(m_listening, [this] { m_trace += "loaded "; });
    // First lets one change through, so the later states on the way to the turn add nothing.
    EventManager::AsObservable<Event_GameStateChanged>().First().Subscribe(
        m_listening, [this](const Event_GameStateChanged& change) {
            m_trace += change.oldState == GameState::None ? "from-none" : "from-another";
        });
    Run("play\nwait-turn");
    EXPECT_EQ(m_trace, "start before loaded from-none");
}

TEST_F(LevelEventsTest, AnEndedLevelHearsNothingWhileTheSingletonsStay) {
    Run("to-map");
    const auto dispatcher = UpdateManager::Instance();
    const auto runner = RoutineRunner::Instance();
    const auto popupHost = PopupHost::Instance();
    // The copy outlives each level without keeping it: its CoreLevel holds during play and is
    // empty back on the map.
    Event_OnLevelLoaded kept;
    EventManager::AsObservable<Event_OnLevelLoaded>().Subscribe(
        m_listening, [&](const Event_OnLevelLoaded& loaded) { kept = loaded; });

    for (const char visit : {'1', '2', '3'}) {
        Run("play\nwait-turn");
        ASSERT_TRUE(kept.CoreLevel());
        // Tied to this visit's game manager. If the handler outlived its level, the roll call on
        // the map would reach it and the trace would start with 11 instead of 123.
        EventManager::Connect<RollCall>(&Game(), [this, visit] { m_trace += visit; });
        EventManager::Send(RollCall());
        Run("autoplay\nto-map");
        EventManager::Send(RollCall());
        EXPECT_FALSE(kept.CoreLevel());
    }
    EXPECT_EQ(m_trace, "123");
    // Tested for null as well, since two missing instances would also compare equal.
    EXPECT_TRUE(dispatcher && dispatcher == UpdateManager::Instance());
    EXPECT_TRUE(runner && runner == RoutineRunner::Instance());
    EXPECT_TRUE(popupHost && popupHost == PopupHost::Instance());

    // Once destroyed during the quit, the singletons must not come back when Instance is asked for
    // them. The result replaces the 123 in the trace.
    StreamExtensions::OnApplicationQuitAsObservable().Subscribe(m_listening, [this] {
        UpdateManager::DestroySingleton();
        RoutineRunner::DestroySingleton();
        PopupHost::DestroySingleton();
        m_trace = UpdateManager::Instance() || RoutineRunner::Instance() || PopupHost::Instance() ? "some" : "none";
    });
    Run("restart");
    EXPECT_EQ(m_trace, "none");
}

TEST_F(LevelEventsTest, TwoNetworkErrorsShareAPopupAndCompleteInOrder) {
    Run("to-map");
    for (const char error : {'1', '2'}) {
        AssetLibrary::Load<GameEvent>("NetworkErrorEvent")
            ->Raise(nullptr, CallbackData::Create({m_listening, [this, error] { m_trace += error; }}));
        RunSeconds(1);
    }
    // Both errors are up, yet one popup serves them and neither callback has run. Closing it runs
    // both, in the order they were raised.
    EXPECT_EQ(Finger::FindShown("NetworkErrorPopup").size(), 1u);
    EXPECT_EQ(m_trace, "");
    Picture("network-error");
    Run("back\nwait-gone NetworkErrorPopup");
    EXPECT_EQ(m_trace, "12");
}

TEST_F(LevelEventsTest, APauseReturnsToTheFlightAndEndsASpeedUp) {
    Open("two-stops");
    Run("aim 60 0.5\nlet-go\nseconds 0.3");
    ASSERT_EQ(Game().GameState(), GameState::BirdAttack);
    Run("tap Pause\nseconds 1");
    EXPECT_EQ(Game().GameState(), GameState::Paused);
    Run("tap Resume\nframes 5");
    EXPECT_EQ(Game().GameState(), GameState::BirdAttack);
    Run("wait-turn");

    Run("tap 640 200\ntap 640 200\nframes 3");
    ASSERT_EQ(TimeScale::TimeScale(), 2);
    // A second scale beside the speed-up's 2. After the pause 0.75 must remain, which shows that
    // only the speed-up was ended.
    TimeScale::SetTimeScale(TimeScale::TimeScaleType::Tutorial, 0.75f);
    const auto thrown = At<PhysicsBody>(16, 0.5f);
    // Gives the body a motion that the pause has to stop; at rest it would prove nothing by
    // staying in place.
    thrown->SetVelocity({0, 8});
    Run("tap Pause\nframes 2");

    // Place and time are read two frames into the pause, when it has taken hold.
    const Vector2 place = PlaceOf(thrown);
    const auto clock = Managers::TimeManager::Instance()->DefaultClock();
    const float time = clock->Time();
    // Due after 0.1 seconds, it stays silent through a whole second of pause and rings within the
    // half second after the resume.
    Streams::Timer(Seconds(0.1f)).Subscribe(m_listening, [this] { m_trace += "rang"; });
    RunSeconds(1);
    EXPECT_EQ(PlaceOf(thrown), place);
    EXPECT_EQ(clock->Time(), time);
    EXPECT_EQ(m_trace, "");

    Run("tap Resume\nseconds 0.5");
    EXPECT_EQ(TimeScale::TimeScale(), 0.75f);
    EXPECT_NE(PlaceOf(thrown), place);
    EXPECT_GT(clock->Time(), time);
    EXPECT_EQ(m_trace, "rang");
}

} // namespace
