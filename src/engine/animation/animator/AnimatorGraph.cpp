/*
 * Builds an animator's state machine from its JSON source and looks up parameters and states by id
 * or name. The constructor reads in steps that rest on each other: parameters, state names,
 * written transitions, transitions implied by triggers, and last what each state plays. Conditions
 * and transitions hold indexes into the parameter and state lists, so the order of those lists
 * must stay as it is after reading. Unknown names throw a JsonError.
 */
#include "engine/animation/animator/AnimatorGraph.h"

#include "engine/animation/keys/KeyWords.h"

#include <fmt/core.h>
#include <algorithm>

namespace {

// A key outside this list makes the constructor throw, so a new section has to be added here too.
constexpr std::string_view Sections[] = {"triggers", "bools", "ints", "floats", "states", "transitions"};

// Gives the index of the first match, so of two equal names or ids the later one is never found;
// -1 when there is no match.
template <class List, class Key, class Projection>
int IndexIn(const List& list, const Key& key, Projection projection) {
    const auto found = std::ranges::find(list, key, projection);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

} // namespace

// Equality is exact, without a tolerance. The default case is '!', which with operand 0 means "is
// set": a trigger at 1 holds, at 0 it does not.
bool AnimatorGraph::Condition::Holds(float value) const {
    switch (test) {
        case '=': return value == operand;
        case '<': return value < operand;
        case '>': return value > operand;
        default: return value != operand;
    }
}

AnimatorGraph::AnimatorGraph(std::string name, const Json& source) : Asset(std::move(name)) {
    for (const Json::Member& member : source.Members()) {
        if (std::ranges::find(Sections, member.first) == std::end(Sections)) {
            throw JsonError(fmt::format("an animator has no \"{}\"", member.first));
        }
    }
    ReadParameters(source.Get("triggers"), ParameterKind::Trigger);
    ReadParameters(source.Get("bools"), ParameterKind::Bool);
    ReadParameters(source.Get("ints"), ParameterKind::Int);
    ReadParameters(source.Get("floats"), ParameterKind::Float);
    const Json::MemberList& states = source.Get("states").Members();
    if (states.empty()) {
        throw JsonError("an animator needs a state");
    }
    // All states get their names before any transition is read, so that a transition may lead to a
    // state written further down.
    for (const Json::Member& state : states) {
        m_states.push_back({.name = state.first});
    }
    for (const Json& phrase : source.Get("transitions").Items()) {
        ReadingAt(phrase.AsString(), [&] { ReadTransition(phrase.AsString()); });
    }
    // Has to follow the written transitions, because it adds only for triggers that none of them
    // uses. The "then" transitions of the states come later still, so when a trigger and an end
    // apply in the same frame, the trigger's transition is found first.
    AddTransitionsNamedByTriggers();
    for (int i = 0; i < std::ssize(states); ++i) {
        ReadingAt(states[i].first, [&] { ReadState(i, states[i].second); });
    }
}

int AnimatorGraph::FindParameter(int id) const {
    return IndexIn(m_parameters, id, &Parameter::id);
}

int AnimatorGraph::FindState(std::string_view name) const {
    return IndexIn(m_states, name, &State::name);
}

int AnimatorGraph::RequireParameter(const std::string& name) const {
    const int index = FindParameter(ParameterId(name));
    return index >= 0 ? index : throw JsonError(fmt::format("there is no parameter \"{}\"", name));
}

int AnimatorGraph::RequireState(const std::string& name) const {
    const int index = FindState(name);
    return index >= 0 ? index : throw JsonError(fmt::format("there is no state \"{}\"", name));
}

void AnimatorGraph::ReadParameters(const Json& phrase, ParameterKind kind) {
    for (const std::string& word : KeyWords::Split(phrase.IsNull() ? "" : phrase.AsString())) {
        // "Pace=1.5" gives the name "Pace" with initial value 1.5. Without a sign, substr takes
        // the whole word and the value starts at 0.
        const size_t sign = word.find('=');
        const std::string name = word.substr(0, sign);
        const float initial = sign == std::string::npos ? 0 : KeyWords::Number(word.substr(sign + 1));
        m_parameters.push_back({name, ParameterId(name), kind, initial});
    }
}

void AnimatorGraph::ReadState(int index, const Json& source) {
    if (source.IsString()) {
        return ReadStatePhrase(index, source.AsString());
    }
    Json clip = source;
    // "then" is taken out of a copy, because Clip would read it as the name of an animated
    // property and throw. Its value still comes from the untouched source.
    if (clip.Remove("then")) {
        m_transitions.push_back({.from = index, .to = RequireState(source.At("then").AsString()), .waitsForEnd = true});
    }
    m_states[index].clip = Clip::FromData(m_states[index].name, clip);
    m_states[index].loop = m_states[index].clip->Loops();
}

void AnimatorGraph::ReadStatePhrase(int index, const std::string& phrase) {
    State& state = m_states[index];
    bool saysWhatPlays = false;
    for (KeyWords words(phrase); !words.AtEnd();) {
        const std::string word = words.Next();
        // A phrase with none of these three words, such as "loop speed 2", plays the rig animation
        // that has the state's own name. "empty" serves only to prevent that.
        saysWhatPlays |= word == "play" || word == "clip" || word == "empty";
        if (word == "play") {
            state.animation = words.Next();
        } else if (word == "clip") {
            state.clip = Clip::FromData("", words.Next());
            // Adds to the flag instead of replacing it, so "loop" also counts when it stands
            // before "clip".
            state.loop |= state.clip->Loops();
        } else if (word == "loop") {
            state.loop = true;
        } else if (word == "then") {
            m_transitions.push_back({.from = index, .to = RequireState(words.Next()), .waitsForEnd = true});
        } else if (word == "speed") {
            const std::string speed = words.Next();
            // A parameter's name is tried first, and only a word that is none is read as a number.
            // Parameters must therefore be read before states.
            state.speedParameter = FindParameter(ParameterId(speed));
            state.speed = state.speedParameter < 0 ? KeyWords::Number(speed) : 1;
        } else if (word != "empty") {
            throw JsonError(fmt::format("\"{}\" is none of play, clip, empty, loop, speed and then", word));
        }
    }
    if (!saysWhatPlays) {
        state.animation = state.name;
    }
}

// "Walk,Run > Jump if Go mix 0.2" becomes two transitions to Jump, alike but for their source. The
// word "if" may be left out, since each word other than "mix", "end" and "if" is read as a
// condition, and all conditions must hold.
void AnimatorGraph::ReadTransition(const std::string& phrase) {
    KeyWords words(phrase);
    const std::string sources = words.Next();
    if (words.Next() != ">") {
        throw JsonError("write it as \"From > To if Condition\"");
    }
    Transition transition{.to = RequireState(words.Next())};
    while (!words.AtEnd()) {
        const std::string word = words.Next();
        if (word == "mix") {
            transition.mixDuration = words.NextNumber();
        } else if (word == "end") {
            transition.waitsForEnd = true;
        } else if (word != "if") {
            transition.conditions.push_back(ReadCondition(word));
        }
    }
    // Without a condition the transition would apply in the first frame after its state was
    // entered, so it waits for the end even if "end" is not written.
    transition.waitsForEnd |= transition.conditions.empty();
    for (const std::string& source : KeyWords::Split(sources, ',')) {
        transition.from = source == "*" ? Transition::AnyState : RequireState(source);
        m_transitions.push_back(transition);
    }
}

// "Name", "!Name", "Name=1", "Name!=1", "Name<1" or "Name>1".
AnimatorGraph::Condition AnimatorGraph::ReadCondition(const std::string& word) const {
    const size_t sign = word.find_first_of("=!<>");
    if (sign == std::string::npos) {
        return {RequireParameter(word), '!', 0};
    }
    if (word.starts_with('!')) {
        return {RequireParameter(word.substr(1)), '=', 0};
    }
    // "!=" is two characters long, the other signs one: in "Lives!=3" the sign is at 5 and the
    // number at 7, in "Lives<3" at 6. The minimum keeps the start within the word, as substr
    // throws beyond its end: "Lives!" gives 6, not 7.
    const size_t operand = std::min(word.size(), sign + (word[sign] == '!' ? 2 : 1));
    return {RequireParameter(word.substr(0, sign)), word[sign], KeyWords::Number(word.substr(operand))};
}

// A trigger "Jump" that no transition uses, next to a state "Jump", gets a transition from any
// state that applies once the trigger is set, without waiting for an end. A trigger that is used
// somewhere gets none, even if a state shares its name.
void AnimatorGraph::AddTransitionsNamedByTriggers() {
    for (int i = 0; i < std::ssize(m_parameters); ++i) {
        const bool used = std::ranges::any_of(m_transitions, [i](const Transition& transition) {
            return IndexIn(transition.conditions, i, &Condition::parameter) >= 0;
        });
        const int state = FindState(m_parameters[i].name);
        if (m_parameters[i].kind == ParameterKind::Trigger && !used && state >= 0) {
            m_transitions.push_back({.to = state, .conditions = {{i, '!', 0}}});
        }
    }
}
