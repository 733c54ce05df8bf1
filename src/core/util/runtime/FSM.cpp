/*
 * Runs the current state's onUpdate and then looks for a transition to take; events go straight to
 * that search. TakeFirst does the searching for both, and ChangeState makes the switch, calling
 * onExit and then onEnter.
 */
#include "core/util/runtime/FSM.h"

#include "core/util/logging/Debug.h"

void FSM::Transition::When(std::function<bool()> condition) {
    m_condition = [condition = std::move(condition)](const State*, const State*) { return condition(); };
}

FSM::State* FSM::ReverseTransition::To() const {
    // Looked up when the transition is tried, because previousState changes with each entry. After
    // A to B and back, A's previous state is B.
    return m_currentState.previousState;
}

FSM::State::State(std::string name, std::function<void()> onEnter, std::function<void(const State*)> onExit,
                  std::function<void()> onUpdate)
    : name(std::move(name)), onEnter(std::move(onEnter)), onExit(std::move(onExit)), onUpdate(std::move(onUpdate)) {}

FSM::Transition& FSM::State::TransitionTo(State& otherState) {
    // Each transition has its own allocation, so the returned reference stays valid when the
    // vector grows.
    return *m_transitions.emplace_back(std::make_unique<Transition>(&otherState));
}

FSM::Transition& FSM::State::TransitionBack() {
    return *m_transitions.emplace_back(std::make_unique<ReverseTransition>(*this));
}

FSM::State& FSM::State::AddTransition(std::unique_ptr<Transition> transition) {
    m_transitions.push_back(std::move(transition));
    return *this;
}

template <class Fires>
void FSM::TakeFirst(Fires fires) {
    // AnyState comes first and so wins over the current state. The current state may be null,
    // which the loop condition skips.
    for (const State* state : {&m_anyState, m_currentState}) {
        for (size_t i = 0; state && i < state->m_transitions.size(); ++i) {
            const Transition& transition = *state->m_transitions[i];
            if (fires(transition)) {
                ChangeState(transition.To());
                // Stops here because the callbacks in ChangeState may have changed the current
                // state or the transitions.
                return;
            }
        }
    }
}

void FSM::Update() {
    if (!m_currentState) {
        return;
    }
    if (m_currentState->onUpdate) {
        m_currentState->onUpdate();
    }
    // onUpdate may itself have changed the state; the transitions tried are those of the state
    // current by now.
    TakeFirst([this](const Transition& transition) {
        return transition.m_condition && transition.m_condition(m_currentState, transition.To());
    });
}

void FSM::ProcessEvent(int eventId) {
    // A transition without an event has an empty optional, which equals no id.
    TakeFirst([eventId](const Transition& transition) { return transition.m_eventId == eventId; });
}

void FSM::ChangeState(State* next) {
    if (m_currentState && m_currentState->onExit) {
        m_currentState->onExit(next);
    }
    if (!next) {
        Debug::LogError("Your are setting null as current state!");
        // Update then does nothing, though events can still fire AnyState's transitions, and Start
        // can set a state again.
        m_currentState = nullptr;
        return;
    }
    // Both are set before onEnter, so that it sees the new state as current and may itself trigger
    // the next change.
    next->previousState = m_currentState;
    m_currentState = next;
    if (next->onEnter) {
        next->onEnter();
    }
}
