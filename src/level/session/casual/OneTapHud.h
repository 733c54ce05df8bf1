/*
 * Declares the HUD parts that show tutorials, remaining moves and level goals. HUDHandler owns the
 * slide between objectives and tutorial and hands the tutorial's id to TutorialBanner for its
 * content. MovesInfo keeps the shown and the target amount apart, so that its update can count
 * between them. LevelGoalItem is filled from outside, through Init first and UpdateGoalInfo for
 * later changes of the amount.
 */
#pragma once

#include <string>
#include <vector>

#include "core/events/assets/GameEventListener.h"
#include "core/util/runtime/SceneBehaviour.h"
#include "engine/base/Color.h"

class CoreSceneObject;
class GenericAmount;
class GoalSpriteMapping;
class ISingleGoal;
class Image;
class Label;
class LocalizedRichText;
class RectTransform;
class RichText;
class Sprite;
class TutorialActivated;

// The HUD of the casual template's one-tap games.

class TutorialBanner : public SceneBehaviour {
    DESCRIBED(TutorialBanner, SceneBehaviour)

public:
    struct Tutorial {
        DESCRIBED(Tutorial)

        std::string id;
        Ref<Sprite> sprite;
        std::string titleKey;
        std::string descriptionKey;
    };

    void Setup(const std::string& id);

private:
    Ref<Image> m_image;
    Ref<LocalizedRichText> m_title;
    Ref<LocalizedRichText> m_description;
    std::vector<Tutorial> m_tutorials;
};

// Slides the tutorial's banner down in place of the objectives, and back.
class HUDHandler : public SceneBehaviour {
    DESCRIBED(HUDHandler, SceneBehaviour)

    enum class State { Objective, TutorialComing, Tutorial, TutorialGoing };

    void OnAwake() override;
    void OnUpdate() override;
    void OnTutorialActivated(Ref<TutorialActivated> tutorial);
    // True once `coming` is in place.
    bool Slide(RectTransform& coming, RectTransform& going) const;

    Ref<RectTransform> m_objectiveContainer;
    Ref<RectTransform> m_tutorialContainer;
    // The height at which the container out of view rests; the one in view rests at 0.
    float m_offset = 0;
    // Time for a slide over the whole of m_offset, in the unit of Time::Delta(). Slide divides by
    // it.
    float m_moveDuration = 1;
    Ref<TutorialBanner> m_tutorialBanner;
    GameEventListener m_tutorialActivatedEventListener;
    State m_state = State::Objective;
};

// Counts the label beside it towards the moves that are left, and pulses when they are few.
class MovesInfo : public SceneBehaviour {
    DESCRIBED(MovesInfo, SceneBehaviour)

public:
    void OnMovesChanged(Ref<GenericAmount> moves);
    // Sets only the target, so the label counts down to 0 step by step in OnUpdate.
    void OnLevelCompleteStart() { m_targetMovesAmount = 0; }

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Show(int amount);

    // Inclusive: at a limit of 5, the label is highlighted from 5 moves down.
    int m_highlightLimit = 0;
    Color m_highlightColor;
    // The scale at the peak of the pulse; 1 keeps the label still.
    float m_highlightScale = 1;
    GameEventListener movesChangedListener;
    GameEventListener m_levelCompleteStartListener;

    Ref<Label> text;
    int m_shownMovesAmount = 0;
    int m_targetMovesAmount = 0;
    // Real time of the last step, or of a later change by a single move; the next step is timed
    // from it.
    double m_lastTimeUpdatedMoves = 0;
    // Cleared by the first amount received and not set again on enabling, so a label that is
    // switched back on counts from its old number.
    bool m_firstUpdate = true;
};

class LevelGoalItem : public Behaviour {
    DESCRIBED(LevelGoalItem, Behaviour)

public:
    void Init(const ISingleGoal& goal, float position);
    // Renews only the text; the sprite, position and reflection stay as Init set them.
    void UpdateGoalInfo(const ISingleGoal& goal);

private:
    Ref<Sprite> SpriteOf(const ISingleGoal& goal) const;

    Ref<RichText> m_text;
    Ref<Image> m_image;
    Ref<SceneObject> m_reflection;
    Ref<GoalSpriteMapping> mapping;
    Ref<CoreSceneObject> matchableRef;
};
