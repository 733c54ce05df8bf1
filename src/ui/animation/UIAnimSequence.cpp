/*
 * Turns steps of data into tweens and can undo what they did. Prepare saves the state that each
 * action changes, creates the tweens with a time factor of 0 and works out the total length.
 * Release lets them run and schedules the completion call after that length. ResetToPreActionState
 * cancels the tweens and runs the saved restorers. The helpers at the top each build one kind of
 * tween, and those that start away from rest move the element at once, which is why the state is
 * saved first.
 */
#include "ui/animation/UIAnimSequence.h"

#include "core/util/logging/Debug.h"
#include "engine/base/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTweens.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/animation/UIAnimSequencePlayer.h"

namespace {

using Action = UIAnimSequence::SequenceAction;
using Target = Ref<RectTransform>;
using enum UIAnimSequence::ActionType;

// Stands in for a duration of zero or less, so a step without one still takes 0.1 seconds.
constexpr float ShortestDuration = 0.1f;

bool ComesBack(const Action& action) {
    return action.Direction == UIAnimSequence::Direction::From;
}

// That of its canvas group, or else of its graphic.
float AlphaOf(const Target& target) {
    if (const Ref<CanvasGroup> group = target->GetComponent<CanvasGroup>()) {
        return group->Alpha();
    }
    const Ref<Graphic> graphic = target->GetComponent<Graphic>();
    return graphic ? graphic->Alpha() : 1;
}

void SetAlphaOf(const Target& target, float alpha) {
    if (const Ref<CanvasGroup> group = target->GetComponent<CanvasGroup>()) {
        group->SetAlpha(alpha);
    } else if (const Ref<Graphic> graphic = target->GetComponent<Graphic>()) {
        graphic->SetAlpha(alpha);
    }
}

// Gives what puts back the state that the action is about to change.
std::function<void()> SaveState(const Action& action, const Target& target) {
    switch (action.Type) {
        case Move:
        case Fly:
        case Shake:
            // Move, Fly and Shake all write the anchored position, so one kind of restorer serves
            // the three.
            return [target, origVector = target->AnchoredPosition3D()] { target->SetAnchoredPosition3D(origVector); };
        case RotateZ: return [target, origVector = target->LocalRotation()] { target->SetLocalRotation(origVector); };
        case Scale: return [target, origVector = target->LocalScale()] { target->SetLocalScale(origVector); };
        case Fade: return [target, origFloat = AlphaOf(target)] { SetAlphaOf(target, origFloat); };
        case Show:
        case Hide:
            return [object = Ref(target->GetSceneObject()), origFloat = target->GetSceneObject()->IsActive()] {
                object->SetActive(origFloat);
            };
        case Event: break;
    }
    // An Event changes nothing that can be put back, but it still gets a restorer, so the list
    // holds one entry per action.
    return [] {};
}

// Ignores the action's direction: the element jumps to the offset now and travels home. With a
// rest of (10, 0) and an offset of (0, 50) it waits at (10, 50) and ends at (10, 0).
Tween MoveBack(const Target& target, Vector2 offset, float seconds) {
    const Vector2 rest = target->AnchoredPosition();
    target->SetAnchoredPosition(rest + offset);
    return RectTweens::Move(target, rest, seconds);
}

// Along one axis only, so that two flights of an element add up.
Tween FlyTween(const Action& action, const Target& target, float seconds) {
    using enum UIAnimSequence::TravelDirection;
    const int axis = action.TravelDirection == Left || action.TravelDirection == Right ? 0 : 1;
    const float offset =
        action.TravelDirection == Left || action.TravelDirection == Down ? -action.Float : action.Float;
    // Reads the position afresh on each call and replaces one coordinate, so the other keeps
    // whatever another tween has just written there.
    const auto place = [target, axis](float coordinate) {
        Vector2 position = target->AnchoredPosition();
        position[axis] = coordinate;
        target->SetAnchoredPosition(position);
    };
    // Shared between the closures, because OnStart below must be able to change the value that fly
    // reads.
    const auto rest = std::make_shared<float>(target->AnchoredPosition()[axis]);
    const auto fly = [=](float k) { place(*rest + offset * k); };
    if (ComesBack(action)) {
        // Placed at the full offset already during Prepare. With a rest of 40 and a distance of
        // 100 to the left, the element waits at -60, and as k goes from 1 to 0 it returns to 40.
        fly(1);
        return Tween::Value(target, 1, 0, seconds, fly);
    }
    // A flight away from rest measures its start when it begins, so it sets out from where earlier
    // steps have left the element, not from where it was during Prepare.
    return Tween::Value(target, 0, 1, seconds, fly).OnStart([=] { *rest = target->AnchoredPosition()[axis]; });
}

// Around where the target is when the tween starts, after any delay.
Tween ShakeTween(const Action& action, const Target& target, float seconds) {
    const auto localPosAtStart = std::make_shared<Vector2>();
    // Strength goes from 1 to 0, so the swing dies away and the last value leaves the element
    // where it started. At full strength, a noise of 0.75 and a reach of 20 give an offset of 0.25
    // * 20 = 5.
    const auto shake = [=, reach = Vector2(action.Vector), frequency = action.Float](float strength) {
        const float phase = static_cast<float>(Time::Now()) * frequency;
        const Vector2 noise(Math::Noise(phase, 0), Math::Noise(0, phase));
        target->SetAnchoredPosition(*localPosAtStart + (noise - 0.5f) * reach * strength);
    };
    return Tween::Value(target, 1, 0, seconds, shake).OnStart([=] { *localPosAtStart = target->AnchoredPosition(); });
}

Tween RotateTween(const Action& action, const Target& target, float seconds) {
    if (ComesBack(action)) {
        // Turned back first, so that the relative turn below ends on the original angle: from 30
        // with 90 degrees, it is set to -60 and turns to 30.
        target->SetLocalRotation(target->LocalRotation() - action.Float);
    }
    return Tween::RotateBy(target, action.Float, seconds);
}

Tween ScaleTween(const Action& action, const Target& target, float seconds) {
    // Must be read before the scale is overwritten below, since a From action ends on it.
    const Vector3 rest = target->LocalScale();
    if (ComesBack(action)) {
        target->SetLocalScale(action.Vector);
    }
    return Tween::Scale(target, ComesBack(action) ? rest : action.Vector, seconds);
}

Tween FadeTween(const Action& action, const Target& target, float seconds) {
    const float rest = AlphaOf(target);
    if (ComesBack(action)) {
        SetAlphaOf(target, action.Float);
    }
    // The start is not passed as a number but read through the getter. A From fade has already set
    // its alpha above and ends on the old one; a To fade ends on the given one.
    return Tween::Property(
        target, [target] { return AlphaOf(target); }, [target](float alpha) { SetAlphaOf(target, alpha); },
        ComesBack(action) ? rest : action.Float, seconds);
}

Tween CreateTween(const Action& action, const Target& target, float seconds) {
    switch (action.Type) {
        case Move: return MoveBack(target, Vector2(action.Vector), seconds);
        case RotateZ: return RotateTween(action, target, seconds);
        case Scale: return ScaleTween(action, target, seconds);
        case Fly: return FlyTween(action, target, seconds);
        case Fade: return FadeTween(action, target, seconds);
        case Show:
        case Hide:
            // The switch comes at the end of the step's duration, not at its start. With a delay
            // of 1 and no duration, the element changes after 1.1 seconds.
            return Tween::DelayedCall(
                target, seconds, [target, show = action.Type == Show] { target->GetSceneObject()->SetActive(show); });
        case Event: return Tween::DelayedCall(target, seconds, [calls = action.Event] { calls.Invoke(); });
        case Shake: return ShakeTween(action, target, seconds);
    }
    throw std::logic_error("An animation sequence has an action of an unknown type");
}

} // namespace

DESCRIBE(UIAnimSequence::SequenceAction) {
    FIELDS(Type, Easing, Vector, Float, Direction, TravelDirection, Event, Curve);
}

DESCRIBE(UIAnimSequence::SequenceStep) {
    FIELDS(TargetPath, LinkToPrevious, Delay, Duration, Actions);
}

DESCRIBE(UIAnimSequence) {
    FIELDS(Elements);
}

bool UIAnimSequence::Prepare(const UIAnimSequencePlayer& player) {
    // Checked before anything is touched, so a refusal leaves the elements and an earlier
    // preparation as they were.
    if (std::ranges::any_of(Elements, [](const SequenceStep& step) { return step.TargetPath.empty(); })) {
        Debug::LogError("Step has no target object");
        return false;
    }
    // States saved by an earlier run are forgotten here, so what the elements show now becomes
    // what a reset goes back to.
    m_restorers.clear();
    m_createdTweens.clear();
    m_totalSeconds = 0;
    float anchor = 0;
    for (const SequenceStep& step : Elements) {
        if (const Target target = player.FindTargetFromPath(step.TargetPath).As<RectTransform>()) {
            // Suppose A lasts 1 second, B is linked with a delay of 0.2 and lasts 0.5, and C is
            // not linked. A starts at 0, B at 0.2 and C at 1, when the longer of the two has
            // ended. A linked step leaves the anchor alone, so several in a row count their delays
            // from the same moment.
            const float start = (step.LinkToPrevious ? anchor : m_totalSeconds) + step.Delay;
            anchor = step.LinkToPrevious ? anchor : start;
            AddStep(step, target, start);
        }
    }
    m_isPrepared = true;
    return true;
}

void UIAnimSequence::AddStep(const SequenceStep& step, const Ref<RectTransform>& target, float start) {
    const float seconds = step.Duration > 0 ? step.Duration : ShortestDuration;
    for (const SequenceAction& action : step.Actions) {
        // Has to come before CreateTween, which may already move, turn, scale or fade the element
        // into its first frame.
        m_restorers.emplace_back(target, SaveState(action, target));
        const Tween tween = CreateTween(action, target, seconds).Delay(start).SetTimeFactor(0).EndWith(this);
        m_createdTweens.push_back(action.Easing == EaseType::CustomCurve ? tween.Ease(action.Curve)
                                                                         : tween.Ease(action.Easing));
        // Grows per action, so a step with no actions adds nothing to the length, not even its
        // delay.
        m_totalSeconds = std::max(m_totalSeconds, start + seconds);
    }
}

void UIAnimSequence::Release(Delegate<> onComplete, bool inRealTime) {
    // Once released, the sequence has to be prepared again before the next run.
    m_isPrepared = false;
    for (const Tween& tween : m_createdTweens) {
        tween.SetTimeFactor(1);
        if (inRealTime) tween.RealTime();
    }
    // The end is timed by the length worked out in Prepare, not by the tweens themselves, so a
    // sequence without any tweens completes too.
    const Tween ending = Tween::DelayedCall(this, m_totalSeconds, std::move(onComplete));
    if (inRealTime) ending.RealTime();
}

void UIAnimSequence::ResetToPreActionState() {
    m_isPrepared = false;
    // The member is emptied before the first Cancel, so the loop works on a list that nothing else
    // can reach.
    for (const Tween& tween : std::exchange(m_createdTweens, {})) {
        tween.Cancel();
    }
    // Backwards, so that of several actions on one element the first has the last word.
    for (; !m_restorers.empty(); m_restorers.pop_back()) {
        m_restorers.back()();
    }
}
