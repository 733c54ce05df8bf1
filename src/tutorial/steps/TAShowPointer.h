/*
 * Holds one authored pointer and answers the pointer definition interface straight from its
 * fields, so that the step can be handed over as its own definition. The step part stores the
 * manager, shows or clears on start and is then done, with no work in later frames. Because the
 * step is passed by reference, its fields are what a reader of the interface sees.
 */
#pragma once

#include "tutorial/ITutorialActionDefinition.h"
#include "tutorial/TABehaviour.h"
#include "tutorial/TutorialPointerManager.h"

#include <string>
#include <vector>

class TutorialManager;
class TutorialTargetController;

// Shows the tutorial pointer at its targets, or clears it. The pointer stays after the step until another clears it.
struct TAShowPointer : ITutorialActionDefinitionWith<TutorialManager, TutorialTargetController>,
                       ITutorialPointerDefinition {
    DESCRIBED(TAShowPointer)

    void Inject(const Ref<TutorialManager>& manager, const Ref<TutorialTargetController>& controller) override;
    std::string Id() const override { return "TAShowPointer"; }
    bool IsDone() const override { return m_isDone; }
    void OnStart() override;
    void OnUpdate(float) override {}
    void OnEnd() override {}

    float MoveDuration() const override { return MoveDurationValue; }
    float WaitBeforeSequence() const override { return WaitBeforeSequenceValue; }
    float WaitBetweenSequences() const override { return WaitBetweenSequencesValue; }
    // The authored offset is flat; depth is fixed at 0.
    Vector3 ViewportOffset() const override { return {ViewportOffsetValue, 0}; }
    float Rotation() const override { return RotationAngle; }
    bool Flip() const override { return FlipValue; }
    // Gives out the step's own list, not a copy, so these are the same elements that Inject gave
    // their controller.
    std::vector<TutorialTargetElement>& GetTargetElements() override { return Elements; }
    ITutorialPointerDefinition::PointerStyleType PointerType() const override { return PointerStyleType; }
    std::string LocalizationKey() const override { return Localization; }
    AuthoredArgument Argument() const override { return LocalizationArgument; }

    bool Show = true;
    ITutorialPointerDefinition::PointerStyleType PointerStyleType = ITutorialPointerDefinition::PointerStyleType::Hand;
    std::vector<TutorialTargetElement> Elements;
    // The ending Value keeps this field apart from the interface method MoveDuration, since a
    // class cannot have a field and a method of one name. The other fields with that ending follow
    // the same rule.
    float MoveDurationValue = 0;
    float WaitBeforeSequenceValue = 0;
    float WaitBetweenSequencesValue = 0;
    Vector2 ViewportOffsetValue{0, 0};
    float RotationAngle = 0;
    bool FlipValue = false;
    std::string Localization;
    AuthoredArgument LocalizationArgument;
    Ref<TutorialManager> m_tutorialManager;
    bool m_isDone = false;
};

class TAShowPointerBehaviour : public TABehaviourOf<TAShowPointer, TutorialManager, TutorialTargetController> {
    DESCRIBED(TAShowPointerBehaviour, TABehaviourOf<TAShowPointer, TutorialManager, TutorialTargetController>)
};
