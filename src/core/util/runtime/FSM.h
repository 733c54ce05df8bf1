#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A state machine whose transitions fire on a condition, tested at every Update, or on an event id. The transitions of
// AnyState are tried before the current state's own, each in the order it was added, and one at most is taken per call.
// The owner keeps the states beside the machine; they must stay where they are while it is in use.
//
//     FSM::State m_aiming{"Aiming", [this] { ShowSling(); }};
//     m_aiming.TransitionTo(m_flying).When(BirdFired);
//     m_fsm.Start(m_aiming);
class FSM {
public:
    class State;

    class Transition {
    public:
        using Condition = std::function<bool(const State* current, const State* target)>;

        explicit Transition(State* to) : m_to(to) {}
        virtual ~Transition() = default;

        virtual State* To() const { return m_to; }

        // A transition has one event and one condition at most; a later one replaces the earlier.
        void When(int eventId) { m_eventId = eventId; }
        void When(Condition condition) { m_condition = std::move(condition); }
        void When(std::function<bool()> condition);
        template <class Event>
            requires std::is_enum_v<Event>
        void When(Event event) {
            When(static_cast<int>(event));
        }

    private:
        friend class FSM;

        State* m_to;
        Condition m_condition;
        std::optional<int> m_eventId;
    };

    // Leads to whichever state was current before its owner was last entered.
    class ReverseTransition : public Transition {
    public:
        explicit ReverseTransition(const State& owner) : Transition(nullptr), m_currentState(owner) {}

        State* To() const override;

    private:
        const State& m_currentState;
    };

    class State {
    public:
        State() = default;
        explicit State(std::string name, std::function<void()> onEnter = {},
                       std::function<void(const State* next)> onExit = {}, std::function<void()> onUpdate = {});
        State(const State&) = delete;
        State& operator=(const State&) = delete;

        Transition& TransitionTo(State& otherState);
        Transition& TransitionBack();
        State& AddTransition(std::unique_ptr<Transition> transition);

        std::string name;
        State* previousState = nullptr;
        std::function<void()> onEnter;
        std::function<void(const State* next)> onExit;
        std::function<void()> onUpdate;

    private:
        friend class FSM;

        std::vector<std::unique_ptr<Transition>> m_transitions;
    };

    State* CurrentState() const { return m_currentState; }
    State& AnyState() { return m_anyState; }
    std::string CurrentStateName() const { return m_currentState ? m_currentState->name : ""; }
    bool IsCurrent(const State& state) const { return m_currentState == &state; }

    void Start(State& startState) { ChangeState(&startState); }
    void Update();
    void ProcessEvent(int eventId);
    template <class Event>
        requires std::is_enum_v<Event>
    void ProcessEvent(Event event) {
        ProcessEvent(static_cast<int>(event));
    }

private:
    template <class Fires>
    void TakeFirst(Fires fires);
    void ChangeState(State* next);

    State m_nullState{"Null"};
    State m_anyState{"AnyState"};
    State* m_currentState = &m_nullState;
};
