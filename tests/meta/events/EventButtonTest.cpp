/*
 * Tests the shared event button through a small subclass whose event, points and pending tokens
 * are fields that a test sets. The fixture builds a scene with the button, its labels and a root
 * for the flying tokens. A test sets the numbers first, then emits an event through the subject,
 * moves the clock and reads the labels back. The order matters because the button takes up the
 * points and tokens when the event arrives.
 */
#include "meta/events/EventButtonBase.h"

#include <memory>
#include <string>

#include "backend/operations/ClientOperationManager.h"
#include "backend/responses/EventResponse.h"
#include "engine/async/Subject.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "ui/InterfaceTest.h"

namespace {

// A button over plain records, whose event and tokens the test sets.
class TestEventButton : public EventButtonBase<EventResponse> {
    DESCRIBED(TestEventButton, EventButtonBehaviour)

public:
    EventPointer Event() const override { return m_events.LatestOr(nullptr); }
    Observable<EventPointer> EventObservable() const override { return m_events; }
    int LastEventScore() const override { return m_lastScore; }
    void SetLastEventScore(int score) override { m_lastScore = score; }
    int PendingScore() const override { return m_pending; }

    // A replaying subject hands its latest event to late subscribers, and Event() reads the same
    // value, so the two agree.
    ReplaySubject<EventPointer> m_events;
    int m_pending = 0;
    int m_points = 0;
    // 7 differs from the points used in the tests, so a label that reads "7" shows that the score
    // has not been refreshed.
    int m_lastScore = 7;
    int m_flowsEnded = 0;
    int m_presses = 0;

private:
    TimeSpan GetTimeDurationTillEnd(const EventPointer& evt) const override {
        // The difference is in milliseconds and negative once the event is over: an end five
        // seconds ago gives -5 seconds.
        return TimeSpan::FromMilliseconds(
            static_cast<double>(evt->End - Container::Current().Resolve<ClientOperationManager>()->ServerUTCTime()));
    }
    std::string GetScoreString(const EventPointer& /*evt*/) const override {
        // No points give an empty text, on which the button hides the score's holder.
        return m_points > 0 ? std::to_string(m_points) : "";
    }
    bool ShouldEnable(const EventPointer& /*evt*/) const override { return true; }
    // Nothing lowers m_pending when a flow ends, so this stays true and it is up to the base not
    // to start a second flow.
    bool PendingParticleFlow() const override { return m_pending > 0; }
    void OnParticleFlowEnded() override { ++m_flowsEnded; }
    void OnButtonPress() override { ++m_presses; }
    void SetLastScore(Label& target) override { target.SetText(std::to_string(m_lastScore)); }
};

// One that sets itself up in place of the base and starts the countdown from its own handler.
class TestOwnSetUpButton : public TestEventButton {
    DESCRIBED(TestOwnSetUpButton, TestEventButton)

protected:
    // The base's OnStart is not called, so the countdown must work without anything that it would
    // have set up.
    void OnStart() override {
        EventObservable().Subscribe(m_disposables, [this](const EventPointer& evt) { StartTimer(evt); });
    }
};

} // namespace

DESCRIBE(TestEventButton) {
    STATE(m_pending, m_points, m_flowsEnded, m_presses);
}

DESCRIBE(TestOwnSetUpButton) {}

namespace {

class EventButtonTest : public InterfaceTest {
protected:
    void SetUp() override {
        // The references are paths from the button: "." is the button itself and "../Play" a
        // sibling. The tests look up the labels by the same names, so renaming one means changing
        // both.
        Show(R"("/Play": {"rect": [100, 100], "anchor": "bottom-right"},
                "/Particles": {"rect": "fill"},
                "/Button": {
                    "rect": [150, 170], "Button": {}, "HitArea": {},
                    "TestEventButton": {"button": ".", "durationLeft": "Time", "score": "Score/Text", "scoreRoot": "Score",
                                        "floater": "@BoosterFlier", "playButton": "../Play", "particleRoot": "../Particles"},
                    "/Time": {"Label": {}}, "/Score": {"/Text": {"Label": {}}}
                })");
        m_button = At<TestEventButton>("Button");
    }

    static EventButtonBehaviour::Record EventEndingIn(double seconds, const std::string& id = "race") {
        auto evt = std::make_shared<EventResponse>();
        evt->EventId = id;
        const std::int64_t now = Container::Current().Resolve<ClientOperationManager>()->ServerUTCTime();
        // The start lies a second back, so the event has always begun. A negative length puts the
        // end in the past, for an event that is already over.
        evt->Start = now - 1000;
        evt->End = now + static_cast<std::int64_t>(seconds * 1000);
        return evt;
    }

    bool Shown() const { return m_button->GetSceneObject()->IsActive(); }
    std::string TimeText() const { return At<Label>("Button/Time")->Text(); }
    std::string ScoreText() const { return At<Label>("Button/Score/Text")->Text(); }

    Ref<TestEventButton> m_button;
};

TEST_F(EventButtonTest, ShowsWhileItsEventRunsAndCountsDownToItsEnd) {
    // Before any event it is hidden, and shows the score seen last.
    EXPECT_FALSE(Shown());
    EXPECT_EQ(ScoreText(), "7");

    m_button->m_points = 3;
    // 125 seconds are 2 minutes and 5 seconds.
    m_button->m_events.Emit(EventEndingIn(125));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(TimeText(), "2m 5s");
    EXPECT_EQ(ScoreText(), "3");
    // Slightly more than two seconds, so that the second tick has surely happened: 125 - 2 leaves
    // 2m 3s.
    Run("seconds 2.05");
    EXPECT_EQ(TimeText(), "2m 3s");

    // The countdown ends with the event.
    Run("skip 122\nseconds 1.1");
    // 2.05 + 122 + 1.1 seconds come to 125.15, just past the end.
    EXPECT_FALSE(Shown());

    // An event that is already over never shows a time.
    At<Label>("Button/Time")->SetText("");
    m_button->m_events.Emit(EventEndingIn(-5));
    EXPECT_FALSE(Shown());
    // The label was emptied first, so any text here would come from the event that is over.
    EXPECT_EQ(TimeText(), "");

    // Without a current event the next tick hides it, and no score hides its holder.
    m_button->m_points = 0;
    m_button->m_events.Emit(EventEndingIn(600));
    EXPECT_TRUE(Shown());
    // The label's parent is the "Score" object, the holder that is hidden along with an empty
    // score.
    EXPECT_FALSE(
        At<Label>("Button/Score/Text")->GetSceneObject()->GetTransform()->Parent()->GetSceneObject()->IsActive());
    m_button->m_events.Emit(nullptr);
    EXPECT_FALSE(Shown());
}

TEST_F(EventButtonTest, FliesEachPendingTokenAndRefreshesTheScoreOnlyAfterTheLast) {
    // Both numbers are set before the event is emitted, since that is what starts the flow.
    m_button->m_pending = 3;
    m_button->m_points = 5;
    m_button->m_events.Emit(EventEndingIn(600));
    // The score waits for the tokens.
    EXPECT_EQ(ScoreText(), "7");

    bool landed = false;
    m_button->OnLandingSequence().Subscribe(m_button, [&landed] { landed = true; });
    Run("frames 1");
    // The tokens leave one after another: one is out after the first frame, and all three by 0.62
    // seconds, before any has landed.
    EXPECT_EQ(m_button->GetTransform()->Parent()->Find("Particles")->Children().size(), 1U);
    Run("seconds 0.62");
    EXPECT_EQ(m_button->GetTransform()->Parent()->Find("Particles")->Children().size(), 3U);
    EXPECT_EQ(ScoreText(), "7");
    Run("seconds 4");
    EXPECT_TRUE(landed);
    EXPECT_EQ(ScoreText(), "5");
    // The end is announced once for the whole flow, not once for each token.
    EXPECT_EQ(m_button->m_flowsEnded, 1);
    EXPECT_TRUE(m_button->GetTransform()->Parent()->Find("Particles")->Children().empty());

    // A button plays one flow in its life.
    landed = false;
    m_button->OnLandingSequence().Subscribe(m_button, [&landed] { landed = true; });
    // Whoever subscribes after the flow is told at once, so a late listener does not wait for a
    // landing that will not come.
    EXPECT_TRUE(landed);
    EXPECT_EQ(m_button->m_flowsEnded, 1);

    Run("tap Button");
    EXPECT_EQ(m_button->m_presses, 1);
}

TEST_F(EventButtonTest, CountsDownAlsoWhenItsOwnSetUpStartsTheTimer) {
    // Only the button and the time label are wired, as this button's own set-up needs nothing
    // else.
    Show(
        R"("/Own": {"TestOwnSetUpButton": {"button": ".", "durationLeft": "Time"}, "Button": {}, "/Time": {"Label": {}}})");
    const auto own = At<TestOwnSetUpButton>("Own");
    own->m_events.Emit(EventEndingIn(125));
    EXPECT_EQ(At<Label>("Own/Time")->Text(), "2m 5s");
    Run("seconds 2.05");
    EXPECT_EQ(At<Label>("Own/Time")->Text(), "2m 3s");
}

} // namespace
