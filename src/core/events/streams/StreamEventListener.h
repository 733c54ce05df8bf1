#pragma once

#include "core/util/runtime/SceneBehaviour.h"
#include "engine/async/Subject.h"

// Turns the engine's application and frame callbacks into streams. They come from the engine itself, so they go on
// while the UpdateManager is paused.
class StreamEventListener : public SceneBehaviour {
    DESCRIBED(StreamEventListener, SceneBehaviour)

public:
    Observable<bool> OnApplicationFocusAsObservable() const { return m_onApplicationFocus; }
    Observable<bool> OnApplicationPauseAsObservable() const { return m_onApplicationPause; }
    Observable<> OnApplicationQuitAsObservable() const { return m_onApplicationQuit; }
    Observable<> OnUpdateAsObservable() const { return m_onUpdate; }
    Observable<> OnLateUpdateAsObservable() const { return m_onLateUpdate; }

private:
    void OnAppFocus(bool focused) override { m_onApplicationFocus.Emit(focused); }
    void OnAppPause(bool paused) override { m_onApplicationPause.Emit(paused); }
    void OnAppQuit() override { m_onApplicationQuit.Emit(); }
    void OnFrame() override { m_onUpdate.Emit(); }
    void OnLateFrame() override { m_onLateUpdate.Emit(); }

    Subject<bool> m_onApplicationFocus;
    Subject<bool> m_onApplicationPause;
    Subject<> m_onApplicationQuit;
    Subject<> m_onUpdate;
    Subject<> m_onLateUpdate;
};
