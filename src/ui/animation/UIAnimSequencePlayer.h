#pragma once

#include "engine/async/Observable.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"

#include <map>

class UIAnimSequence;

// Plays named sequences on the elements beneath it, one at a time: a request during a run changes nothing.
class UIAnimSequencePlayer : public Behaviour {
    DESCRIBED(UIAnimSequencePlayer, Behaviour)

public:
    // The sequence that was played last, or else the default one.
    void Play();
    // By its asset's name. Nothing happens for an unknown one.
    void Play(const std::string& name, bool resetAfterPlay = true);
    // Plays the first of the named sequences and leaves its last frame standing.
    void PlayFirst();
    // Later runs go on while the game is paused.
    void UseRealTime() { m_usesRealTime = true; }
    bool Animating() const { return m_animating; }
    // Ends with the present run, or at once when there is none.
    Observable<> WhenStill();

    Ref<Transform> FindTargetFromPath(const std::string& path) const;

    Signal<> onAnimationCompleted;

private:
    void OnAwake() override;
    void OnDestroy() override;
    Ref<UIAnimSequence> CurrentAnimSequence();
    Ref<UIAnimSequence> CopyOf(const Ref<UIAnimSequence>& sequence);
    void PlayNamed(const std::string& name) { Play(name, ResetAfterPlay); }
    void OnCompleteTheWholeThing();

    Ref<UIAnimSequence> m_defaultAnimSequence;
    std::vector<Ref<UIAnimSequence>> m_animSequences;
    bool PlayOnAwake = true;
    // Shows the first frame of the default sequence until it is played.
    bool SetToInitialStateOnAwake = true;
    bool ResetAfterPlay = true;

    std::map<Ref<UIAnimSequence>, Ref<UIAnimSequence>> m_animSequenceInstances;
    Ref<UIAnimSequence> m_selectedAnimSequence;
    bool m_animating = false;
    bool m_usesRealTime = false;
};
