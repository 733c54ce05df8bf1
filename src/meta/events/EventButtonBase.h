#pragma once

#include <memory>
#include <string>

#include "engine/async/Observable.h"
#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/base/Delegate.h"
#include "engine/base/TimeSpan.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Button;
class EventConfigurationManager;
class Label;
class SceneObjectFactory;
class Transform;
struct EventResponse;

// All of a live event's map button that does not depend on its kind of record; derive from EventButtonBase<T>. The
// button counts down to the end of its event, shows its score, flies the tokens of the last level into itself, and
// wears the button art of the event's skin.
class EventButtonBehaviour : public Behaviour {
    DESCRIBED(EventButtonBehaviour, Behaviour)

public:
    using Record = std::shared_ptr<EventResponse>;

    // One value once the token flow is over, at once when there is none or it has been played.
    Observable<> OnLandingSequence();

    virtual int LastEventScore() const = 0;
    virtual void SetLastEventScore(int score) = 0;
    // Tokens waiting to fly.
    virtual int PendingScore() const = 0;

protected:
    // A subclass that replaces these calls them first.
    void OnStart() override;
    void OnDestroy() override;

    void OnRecordChanged(const Record& evt);
    void StartCountdown(const Record& evt);
    Routine Flow(Delegate<> callback, Record evt);
    void RefreshScore(const Record& evt);
    // Swaps the default art for the skin's, once in the button's life.
    void ApplySkin(const Record& evt);
    void Hide();

    virtual bool PendingParticleFlow() const = 0;
    virtual void OnParticleFlowEnded() = 0;
    virtual void OnButtonPress() = 0;
    // Writes the score last seen into the label.
    virtual void SetLastScore(Label& target) = 0;
    virtual void OnUpdatedScoreText() {}

    Ref<Label> m_durationLeft;
    Ref<Label> m_score;
    Ref<SceneObject> m_scoreRoot;
    Ref<SceneObject> m_floater;
    Ref<Transform> m_playButton;
    Ref<Transform> m_particleRoot;
    Ref<Button> m_button;
    Ref<SceneObject> m_mainImage;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<EventConfigurationManager> m_eventConfiguration;

    SubscriptionBag m_disposables;
    SubscriptionBag m_timer;
    bool m_flowCompleted = false;

private:
    // What the typed layer answers for its kind.
    virtual Record CurrentRecord() const = 0;
    virtual Observable<Record> Records() const = 0;
    virtual TimeSpan TimeTillEnd(const Record& evt) const = 0;
    virtual std::string ScoreTextOf(const Record& evt) const = 0;
    virtual bool ShowsFor(const Record& evt) const = 0;
    virtual void SkinFor(const Record& evt) = 0;
    virtual void EndedFor(const Record& evt) = 0;

    void ShowScoreText(const std::string& text);
};

// The button of a kind of event whose records are Ts.
template <class T>
class EventButtonBase : public EventButtonBehaviour {
public:
    using EventPointer = std::shared_ptr<T>;

    // The event shown now; null when there is none.
    virtual EventPointer Event() const = 0;
    // The current event, null when there is none. A stream that replays its latest value shows it at once.
    virtual Observable<EventPointer> EventObservable() const = 0;

    void OnEventChanged(const EventPointer& evt) { OnRecordChanged(evt); }
    // Restarts the countdown; the previous one ends without a word.
    void StartTimer(const EventPointer& evt) { StartCountdown(evt); }
    Routine ParticleFlow(Delegate<> callback, EventPointer evt) { return Flow(std::move(callback), std::move(evt)); }
    void SetScore(const EventPointer& evt) { RefreshScore(evt); }

protected:
    virtual void ApplyEventConfigurationEvent(const EventPointer& evt) { ApplySkin(evt); }
    virtual void OnEventEnded(const EventPointer& /*evt*/) { Hide(); }
    // Negative once the end has passed.
    virtual TimeSpan GetTimeDurationTillEnd(const EventPointer& evt) const = 0;
    // Empty hides the score.
    virtual std::string GetScoreString(const EventPointer& evt) const = 0;
    virtual bool ShouldEnable(const EventPointer& evt) const = 0;

private:
    static EventPointer Typed(const Record& evt) { return std::static_pointer_cast<T>(evt); }

    Record CurrentRecord() const final { return Event(); }
    Observable<Record> Records() const final {
        return EventObservable().Map([](const EventPointer& evt) { return Record(evt); });
    }
    TimeSpan TimeTillEnd(const Record& evt) const final { return GetTimeDurationTillEnd(Typed(evt)); }
    std::string ScoreTextOf(const Record& evt) const final { return GetScoreString(Typed(evt)); }
    bool ShowsFor(const Record& evt) const final { return ShouldEnable(Typed(evt)); }
    void SkinFor(const Record& evt) final { ApplyEventConfigurationEvent(Typed(evt)); }
    void EndedFor(const Record& evt) final { OnEventEnded(Typed(evt)); }
};
