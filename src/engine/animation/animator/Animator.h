#pragma once

#include "engine/animation/AnimationLoop.h"
#include "engine/animation/animator/AnimatorGraph.h"
#include "engine/animation/clip/ClipSampler.h"
#include "engine/scene/Component.h"

#include <memory>

class RigRenderer;
class TrackEntry;

// A state machine that picks what plays: clips on its own object, and animations on track 0 of the first rig on or
// below it. It takes at most one transition a frame. Disabled, it stands still; when its object is switched off it
// starts over, unless it is told to keep its state.
class Animator : public Component, public Animated {
    DESCRIBED(Animator, Component)

public:
    // A parameter, by its name or by ParameterId(name).
    struct Key {
        constexpr Key(int parameterId) : id(parameterId) {}
        constexpr Key(const char* name) : id(ParameterId(name)) {}
        Key(const std::string& name) : id(ParameterId(name)) {}

        int id;
    };

    const AnimatorGraph& Graph() const { return *m_graph; }
    bool HasParameter(Key parameter) const { return m_graph->FindParameter(parameter.id) >= 0; }
    // An unknown parameter is an engine error. A trigger stays set until a transition uses it.
    void SetTrigger(Key parameter) { SetFloat(parameter, 1); }
    void ResetTrigger(Key parameter) { SetFloat(parameter, 0); }
    void SetBool(Key parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetInt(Key parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetFloat(Key parameter, float value);
    bool GetBool(Key parameter) const { return GetFloat(parameter) != 0; }
    int GetInt(Key parameter) const { return static_cast<int>(GetFloat(parameter)); }
    float GetFloat(Key parameter) const;

    // Jumps to a state, which shows at once.
    void Play(std::string_view state, float normalizedTime = 0);
    const std::string& StateName() const { return m_graph->States()[m_state].name; }
    // In lengths of the state's animation; it goes on past 1.
    float NormalizedTime() const;

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    void SetKeepsState(bool keeps) { m_keepState = keeps; }

    // Empty when every state finds its animation, objects and methods.
    std::string Misfit() const;

private:
    // One stay in a state.
    struct Visit {
        Schedule schedule;
        Playhead playhead;
        // For a loop, only in the frame after each pass.
        bool justEnded = false;
    };

    void OnAwake() override;
    void OnDisable() override;
    void Animate(float seconds) override;

    void ReadGraph(const Json& nameOrSource);
    Ref<RigRenderer> FindRig() const;
    int RequireParameter(Key parameter) const;
    float ValueOf(int parameter) const;
    bool Applies(const AnimatorGraph::Transition& transition) const;
    void TakeTransition();
    void Enter(int state, float normalizedTime, std::optional<float> mixDuration);
    void ShowClip();

    Ref<AnimatorGraph> m_graph;
    // The graph's name, for the asset check to come by.
    std::string m_graphName;
    float m_speed = 1;
    bool m_keepState = false;

    // Empty while all have their initial values.
    std::vector<float> m_values;
    int m_state = 0;
    // Null until the first state is entered.
    std::shared_ptr<Visit> m_visit;
    std::shared_ptr<TrackEntry> m_rigEntry;
    ClipSampler m_sampler;
};
