#pragma once

#include "engine/async/Tween.h"
#include "engine/base/Curve.h"
#include "engine/reflect/CallList.h"
#include "engine/scene/DataAsset.h"

class RectTransform;
class UIAnimSequencePlayer;

// Interface motion as data, in game time. A step starts when all before it have ended or, if it is linked, together
// with the last step that is not. Each player runs a copy of its own.
class UIAnimSequence : public DataAsset {
    DESCRIBED(UIAnimSequence, DataAsset)

public:
    enum class ActionType { Move, RotateZ, Scale, Fly, Fade, Show, Hide, Event, Shake };
    friend ENUM_NAMES(ActionType, Move, RotateZ, Scale, Fly, Fade, Show, Hide, Event, Shake);
    // From puts the element in the given state and brings it back; To takes it there.
    enum class Direction { From, To };
    friend ENUM_NAMES(Direction, From, To);
    enum class TravelDirection { Left, Right, Up, Down };
    friend ENUM_NAMES(TravelDirection, Left, Right, Up, Down);

    struct SequenceAction {
        DESCRIBED(SequenceAction)

        ActionType Type = ActionType::Move;
        EaseType Easing = EaseType::Linear;
        // Move's offset, Scale's scale, or Shake's reach.
        Vector3 Vector{0};
        // RotateZ's degrees, Fly's distance, Fade's alpha, or Shake's frequency.
        float Float = 0;
        UIAnimSequence::Direction Direction = UIAnimSequence::Direction::From;
        UIAnimSequence::TravelDirection TravelDirection = UIAnimSequence::TravelDirection::Left;
        CallList Event;
        // For the easing CustomCurve.
        ::Curve Curve;
    };

    struct SequenceStep {
        DESCRIBED(SequenceStep)

        // Below the player; its own object is "." or its name. A step whose element is missing is skipped.
        std::string TargetPath;
        bool LinkToPrevious = false;
        float Delay = 0;
        float Duration = 0;
        std::vector<SequenceAction> Actions;
    };

    // Makes the tweens, held at their first frame until Release. False when a step names no target.
    bool Prepare(const UIAnimSequencePlayer& player);
    bool IsPrepared() const { return m_isPrepared; }
    // Whether the states from before the run are saved, to be put back.
    bool HasDefaultState() const { return !m_restorers.empty(); }
    void Release(Delegate<> onComplete, bool inRealTime);
    // Ends the tweens, and puts every element back as it was before Prepare.
    void ResetToPreActionState();

private:
    void AddStep(const SequenceStep& step, const Ref<RectTransform>& target, float start);

    std::vector<SequenceStep> Elements;

    std::vector<Delegate<>> m_restorers;
    std::vector<Tween> m_createdTweens;
    float m_totalSeconds = 0;
    bool m_isPrepared = false;
};
