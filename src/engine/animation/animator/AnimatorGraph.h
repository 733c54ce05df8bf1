#pragma once

#include "engine/animation/clip/Clip.h"

#include <cstdint>

// Stands for an animator parameter's name; the same in every run.
constexpr int ParameterId(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    }
    return static_cast<int>(hash);
}

// The states, parameters and transitions of an Animator. The file format is in docs/engine/animation.md.
class AnimatorGraph : public Asset {
public:
    enum class ParameterKind { Trigger, Bool, Int, Float };

    struct Parameter {
        std::string name;
        int id;
        ParameterKind kind;
        float initial = 0;
    };

    // It plays a rig's animation, a clip, both or nothing.
    struct State {
        std::string name;
        std::string animation;
        Ref<Clip> clip;
        bool loop = false;
        float speed = 1;
        int speedParameter = -1;
    };

    struct Condition {
        bool Holds(float value) const;

        int parameter;
        // One of = ! < >.
        char test;
        float operand;
    };

    struct Transition {
        static constexpr int AnyState = -1;

        int from = AnyState;
        int to = 0;
        std::vector<Condition> conditions;
        bool waitsForEnd = false;
        std::optional<float> mixDuration;
    };

    // Throws JsonError, saying what is wrong and where.
    AnimatorGraph(std::string name, const Json& source);

    const std::vector<Parameter>& Parameters() const { return m_parameters; }
    // It starts in the first.
    const std::vector<State>& States() const { return m_states; }
    // The first that applies is taken.
    const std::vector<Transition>& Transitions() const { return m_transitions; }
    // -1 when there is none.
    int FindParameter(int id) const;
    int FindState(std::string_view name) const;

private:
    void ReadParameters(const Json& phrase, ParameterKind kind);
    void ReadState(int index, const Json& source);
    void ReadStatePhrase(int index, const std::string& phrase);
    void ReadTransition(const std::string& phrase);
    Condition ReadCondition(const std::string& word) const;
    void AddTransitionsNamedByTriggers();
    int RequireParameter(const std::string& name) const;
    int RequireState(const std::string& name) const;

    std::vector<Parameter> m_parameters;
    std::vector<State> m_states;
    std::vector<Transition> m_transitions;
};
