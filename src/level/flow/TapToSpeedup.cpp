/*
 * Turns a quick series of taps into a change of the global time scale that lasts for a set time.
 * Initialize makes the lasting subscriptions, and m_speeding follows the time scale itself, so
 * starting and ending a speed-up only set the scale. A speed-up ends when its timer runs out or
 * when the game state no longer allows it. Dispose drops all the subscriptions, timers included.
 */
#include "level/flow/TapToSpeedup.h"

#include "level/flow/GameState.h"
#include "level/model/CoreGameParameters.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/LevelEvents.h"
#include "core/util/runtime/TimeManager.h"
#include "core/util/streams/ObservableExt.h"
#include "engine/async/Observable.h"
#include "engine/async/Streams.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"

#include <vector>

DESCRIBE(TapToSpeedup) {
    INJECTS(m_coreGameParameters);
}

namespace {

// Whether the state allows a speed-up. It says nothing until a bird next hits something.
Observable<bool> Allowed() {
    // Gives true at once and false at the first hit, then ends, so later hits change nothing.
    const Observable<bool> held =
        EventManager::AsObservable(SimpleEvent::BirdHit).Map([] { return false; }).StartWith(true).Take(2);
    return ObservableExt::DelayWhen(EventManager::AsObservable<Event_GameStateChanged>(), held)
        .Map([](const Event_GameStateChanged& change) { return TapToSpeedup::TapToSpeedupEnabled(change.newState); });
}

void EndSpeedup() {
    Lumo::TimeManager::SetTimeScale(1);
}

} // namespace

bool TapToSpeedup::TapToSpeedupEnabled(GameState state) {
    return state == GameState::LevelStarted || state == GameState::CheckpointStarted || state == GameState::PlayerTurn;
}

void TapToSpeedup::OnContextStart() {
    Initialize(m_coreGameParameters->Data().TapToSpeedupConfig);
}

void TapToSpeedup::Initialize(const TapToSpeedupConfig& config) {
    // A duration of zero or less switches the feature off just as the mode does, and nothing is
    // subscribed.
    if (config.mode == TapToSpeedupMode::Disabled || config.durationSeconds <= 0) return;
    Lumo::TimeManager::TimeScaleObservable().Subscribe(m_disposables,
                                                       [this](float scale) { m_speeding.SetValue(scale != 1); });

    const int tapCount = config.mode == TapToSpeedupMode::DoubleTap ? 2 : 3;
    const Observable<bool> taps =
        EventManager::AsObservable(SimpleEvent::ScreenStartTap)
            .WithLatestFrom(Allowed(), [this](Unit, bool allowed) { return allowed && !m_speeding.Value(); })
            .WhereTrue();
    // The window is turned from milliseconds into seconds: 250 becomes 0.25.
    ObservableExt::ThrottleWithCountBuffered(taps.AsUnit(), config.tapTimeWindowMs / 1000, tapCount)
        .Subscribe(m_disposables, [=, this](const std::vector<Unit>& series) {
            // A series that is cut short by the window has too few taps and is ignored.
            if (std::ssize(series) == tapCount) StartSpeedup(config);
        });
    Allowed().WhereFalse().Subscribe(m_disposables, [this] {
        if (m_speeding.Value()) EndSpeedup();
    });
}

void TapToSpeedup::StartSpeedup(const TapToSpeedupConfig& config) {
    Lumo::TimeManager::SetTimeScale(config.speedUpTimeScale);
    EventManager::Send(Event_FastForwardModeActivate(false));
    // Skip(1) passes over the value held on subscribing, so only a later return to normal speed
    // cancels the timer. Without that cancel, an old timer could cut short the next speed-up.
    Streams::Timer(Seconds(config.durationSeconds))
        .TakeUntil(m_speeding.Skip(1).WhereFalse().Merge(Allowed().WhereFalse()))
        .Subscribe(m_disposables, [] { EndSpeedup(); });
}
