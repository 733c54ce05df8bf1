/*
 * Advances the animated components once a frame and delivers the method calls that animations ask
 * for. Components add themselves through JoinAnimationLoop; in the animation phase Run goes
 * through the first stage, then the second, after dropping members whose component is gone.
 * EventCall looks up a timed event's method by name around the object and turns the event's text
 * into the kind of argument the method takes.
 */
#include "engine/animation/AnimationLoop.h"

#include "engine/animation/keys/KeyWords.h"
#include "engine/animation/keys/Schedule.h"
#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/reflect/Members.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <fmt/core.h>

struct AnimationLoop {
    struct Member {
        Ref<Component> component;
        Animated* animated;
    };

    // By index: listeners create more members on the way.
    void Run() {
        for (std::vector<Member>& members : stages) {
            std::erase_if(members, [](const Member& member) { return !member.component; });
            for (size_t i = 0; i < members.size(); ++i) {
                // A copy, because a listener that adds a member can make the vector move its
                // elements. The component is tested again, since one that ran earlier in this pass
                // may have destroyed it.
                const Member member = members[i];
                if (member.component && member.component->GetSceneObject()->IsActiveInHierarchy()) {
                    const float seconds = member.animated->m_unscaled ? Time::UnscaledDelta() : Time::Delta();
                    Guarded("an animation", [&] { member.animated->Animate(seconds); });
                }
            }
        }
    }

    std::vector<Member> stages[2];
};

namespace {

PerRun<AnimationLoop> s_loop;
const FrameHook s_animate(FramePhase::Animation, [] { s_loop->Run(); });

// Only the exact text "true" gives true, so "1" is false. An int loses its fraction: 2.9 becomes
// 2.
CallArgument ArgumentFor(const MethodInfo& method, const std::string& text) {
    switch (method.parameter) {
        case MethodInfo::Parameter::Bool: return text == "true";
        case MethodInfo::Parameter::Int: return static_cast<int>(KeyWords::Number(text));
        case MethodInfo::Parameter::Float: return KeyWords::Number(text);
        default: return text;
    }
}

} // namespace

// The Ref tells Run when the component is gone, which the plain Animated pointer cannot. There is
// no test for duplicates: joining twice would advance the component twice a frame.
void Animated::JoinAnimationLoop(Component& component, Stage stage) {
    s_loop->stages[static_cast<int>(stage)].push_back({&component, this});
}

Component* EventCall::FindTarget(const SceneObject& object, const std::string& method) {
    for (const auto& candidates : {object.GetComponentsInParent<Component>(Inactive::Include),
                                   object.GetComponentsInChildren<Component>(Inactive::Include)}) {
        for (const Ref<Component>& component : candidates) {
            if (component->GetTypeInfo().FindMethod(method)) {
                return component;
            }
        }
    }
    return nullptr;
}

bool EventCall::Send(const SceneObject& object, const TimedEvent& event) {
    Component* target = FindTarget(object, event.name);
    if (target) {
        Guarded(event.name, [&] {
            CallMethod(*target, event.name, ArgumentFor(*target->GetTypeInfo().FindMethod(event.name), event.text));
        });
    }
    // True means that a receiver was found, whatever came of the call.
    return target != nullptr;
}

void EventCall::ReportUnheard(const SceneObject& object, const TimedEvent& event) {
    Log::Error(
        fmt::format("{}: no component has the method \"{}\" that an animation calls", object.Path(), event.name));
}
