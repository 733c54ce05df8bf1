/*
 * Plays an animator graph on an object. Each frame Animate first looks for a transition, then
 * advances the playhead, shows the clip and sends the events that were passed, so an end reached
 * in one frame can cause a transition in the next at the earliest. The first frame, a transition
 * and Play all go through Enter, which starts a new Visit. The graph is only read and may be
 * shared; parameter values, state and Visit belong to the single Animator.
 */
#include "engine/animation/animator/Animator.h"

#include "engine/animation/InlineAssets.h"
#include "engine/animation/rig/RigRenderer.h"
#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <fmt/core.h>
#include <algorithm>

DESCRIBE(Animator) {
    type.Shorthand("graph", &Self::ReadGraph);
    type.Field("m_graphAsset", &Self::m_graph);
    FIELD(m_graphName).Names("fitting animator");
    FIELDS(m_speed, m_keepState, m_unscaled);
}

namespace {

// Of a state that plays nothing.
constexpr float EmptyLength = 1;

PerRun<InlineAssets<AnimatorGraph>> s_inlineGraphs;

} // namespace

void Animator::ReadGraph(const Json& nameOrSource) {
    m_graph = nameOrSource.IsString() ? AssetLibrary::Load<AnimatorGraph>(nameOrSource.AsString())
                                      : s_inlineGraphs->From("inline", nameOrSource);
    m_graphName = m_graph->Name();
}

void Animator::OnAwake() {
    JoinAnimationLoop(*this, Stage::Directing);
}

// A time scale of 0 holds the rig still until the next enabled Animate sets the scale again.
// Disabling only the component keeps values and state. Switching off the object clears them, and
// without a Visit the next Animate enters state 0.
void Animator::OnDisable() {
    if (m_rigEntry) {
        m_rigEntry->timeScale = 0;
    }
    if (!GetSceneObject()->IsActiveInHierarchy() && !m_keepState) {
        m_values.clear();
        m_state = 0;
        m_visit.reset();
    }
}

Ref<RigRenderer> Animator::FindRig() const {
    return GetComponentInChildren<RigRenderer>(Inactive::Include);
}

std::string Animator::Misfit() const {
    const Ref<RigRenderer> rig = FindRig();
    for (const AnimatorGraph::State& state : m_graph->States()) {
        if (!state.animation.empty() && !(rig && rig->GetRig() && rig->GetRig()->FindAnimation(state.animation))) {
            return fmt::format("no rig here has the animation \"{}\"", state.animation);
        }
        if (std::string misfit = state.clip ? ClipSampler::Misfit(*state.clip, *GetTransform()) : ""; !misfit.empty()) {
            return misfit;
        }
    }
    return "";
}

// Gives -1 after logging, which callers have to test for. The message cannot name the parameter,
// because a Key holds just the id.
int Animator::RequireParameter(Key parameter) const {
    const int index = m_graph->FindParameter(parameter.id);
    if (index < 0) {
        Log::Error(fmt::format("{}: the animator lacks a parameter that was asked for", GetSceneObject()->Path()));
    }
    return index;
}

// m_values reaches only as far as the highest parameter set since the last reset; those beyond it
// read their initial value. The index must not be negative.
float Animator::ValueOf(int parameter) const {
    return parameter < std::ssize(m_values) ? m_values[parameter] : m_graph->Parameters()[parameter].initial;
}

float Animator::GetFloat(Key parameter) const {
    const int index = RequireParameter(parameter);
    return index < 0 ? 0 : ValueOf(index);
}

void Animator::SetFloat(Key parameter, float value) {
    const int index = RequireParameter(parameter);
    // Fills the gap with initial values, so that setting one parameter does not change those
    // before it. With m_values empty and index 2, it adds the initial values of 0, 1 and 2, and
    // then 2 is overwritten. For index -1 the loop does not run.
    while (std::ssize(m_values) <= index) {
        m_values.push_back(ValueOf(static_cast<int>(m_values.size())));
    }
    if (index >= 0) {
        m_values[index] = value;
    }
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (const int index = m_graph->FindState(state); index >= 0) {
        // The mix duration of 0 cuts to the new animation without a blend. When this comes before
        // the first Animate, the Visit it makes keeps Animate from entering state 0.
        return Enter(index, normalizedTime, 0);
    }
    Log::Error(fmt::format("{}: the animator has no state \"{}\"", GetSceneObject()->Path(), state));
}

float Animator::NormalizedTime() const {
    if (!m_visit) {
        return 0;
    }
    const float passes = static_cast<float>(m_visit->playhead.Time() / m_visit->schedule.length);
    // The larger one, so that the result is not below the number of ends already counted: time
    // 1.99 of length 2 with one completion gives 1, not 0.995.
    return std::max(passes, static_cast<float>(m_visit->playhead.Completions()));
}

void Animator::Animate(float seconds) {
    if (!IsEnabled()) {
        return;
    }
    if (!m_visit) {
        Enter(0, 0, 0);
    }
    TakeTransition();
    // This copy keeps the stay alive while events run, and lets the loop below notice that a
    // called method has entered a state or caused a reset.
    const std::shared_ptr<Visit> visit = m_visit;
    if (!visit) {
        return;
    }
    const AnimatorGraph::State& state = m_graph->States()[m_state];
    // A speed parameter replaces the state's own speed. The limit of 0 keeps playback from running
    // backwards: 2 * -0.5 gives 0, a standstill.
    const float speed =
        std::max(0.0f, m_speed * (state.speedParameter < 0 ? state.speed : ValueOf(state.speedParameter)));
    if (m_rigEntry) {
        m_rigEntry->timeScale = speed;
    }
    // A clip that has ended lets go of its objects.
    const bool ended = !state.loop && visit->playhead.Completions() > 0;
    // Whether the clip had ended was read before this step, so the frame that reaches the end
    // still shows the last pose.
    visit->playhead.Advance(seconds * speed);
    if (!ended) {
        ShowClip();
    }
    // Stops as soon as m_visit changes; events left over from the old stay are then not sent.
    while (m_visit == visit) {
        const Playhead::Passed passed = visit->playhead.TakeNext(visit->schedule);
        if (!passed) {
            break;
        }
        if (passed.event && !EventCall::Send(*GetSceneObject(), *passed.event)) {
            EventCall::ReportUnheard(*GetSceneObject(), *passed.event);
        }
        visit->justEnded |= passed.completion;
    }
}

bool Animator::Applies(const AnimatorGraph::Transition& transition) const {
    const auto isTrigger = [this](const AnimatorGraph::Condition& condition) {
        return m_graph->Parameters()[condition.parameter].kind == AnimatorGraph::ParameterKind::Trigger;
    };
    const auto holds = [this](const AnimatorGraph::Condition& condition) {
        return condition.Holds(ValueOf(condition.parameter));
    };
    // From any state, only a trigger restarts the present one: a lasting condition would do so every frame.
    const bool leavesHere = transition.from == AnimatorGraph::Transition::AnyState
                                ? transition.to != m_state || std::ranges::any_of(transition.conditions, isTrigger)
                                : transition.from == m_state;
    // No conditions count as fulfilled, so such a transition depends on the end alone.
    return leavesHere && (!transition.waitsForEnd || m_visit->justEnded) &&
           std::ranges::all_of(transition.conditions, holds);
}

void Animator::TakeTransition() {
    const auto& transitions = m_graph->Transitions();
    const auto taken =
        std::ranges::find_if(transitions, [this](const auto& transition) { return Applies(transition); });
    if (taken == transitions.end()) {
        // A loop forgets its end after one look, so a condition that comes true later waits for
        // the next pass. A state that does not loop keeps the flag and can leave at any later
        // frame.
        m_visit->justEnded &= !m_visit->playhead.loop;
        return;
    }
    // Only the triggers of the taken transition are used up; others stay set. This comes before
    // Enter, so a trigger set again while the state is entered is not lost.
    for (const AnimatorGraph::Condition& condition : taken->conditions) {
        const AnimatorGraph::Parameter& parameter = m_graph->Parameters()[condition.parameter];
        if (parameter.kind == AnimatorGraph::ParameterKind::Trigger) {
            ResetTrigger(parameter.id);
        }
    }
    Enter(taken->to, 0, taken->mixDuration);
}

// m_state and m_visit are set first because ShowClip reads both. Entering the same state again
// also makes a new Visit, which is how Animate tells a restart from staying.
void Animator::Enter(int index, float normalizedTime, std::optional<float> mixDuration) {
    const AnimatorGraph::State& state = m_graph->States()[index];
    const auto visit = std::make_shared<Visit>();
    m_state = index;
    m_visit = visit;
    visit->schedule = state.clip ? state.clip->GetSchedule() : Schedule{.length = EmptyLength};
    visit->playhead.loop = state.loop;
    if (!state.animation.empty()) {
        m_rigEntry = FindRig()->Player().SetAnimation(0, state.animation, state.loop);
        // Without a duration the entry keeps the one it came with.
        m_rigEntry->mixDuration = mixDuration.value_or(m_rigEntry->mixDuration);
        m_rigEntry->SetTrackTime(normalizedTime * m_rigEntry->Duration());
        // The rig's duration counts only when there is no clip. With both, the clip's schedule
        // decides the events and the end.
        if (!state.clip && m_rigEntry->Animation()) {
            visit->schedule.length = m_rigEntry->Duration();
        }
    }
    // Comes after the length is settled, since the start is a share of it: 0.5 of a 2 second
    // animation seeks to 1.
    visit->playhead.Seek(visit->schedule, normalizedTime * visit->schedule.length);
    m_sampler.Begin();
    ShowClip();
}

void Animator::ShowClip() {
    if (const Ref<Clip>& clip = m_graph->States()[m_state].clip; clip && m_visit) {
        m_sampler.Sample(*clip, m_visit->playhead.LocalTime(m_visit->schedule), *GetTransform());
    }
}
