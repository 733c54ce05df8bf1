/*
 * Declares the steps that highlight one tutorial target or a whole group. Each step is both a deed
 * and a highlight definition: Do passes the step itself to the mask controller, which can query it
 * through the getters. Injection has to come first, as it supplies the manager that leads to the
 * mask and the service that the target or group works with.
 */
#pragma once

#include "tutorial/ITutorialActionDefinition.h"
#include "tutorial/TABehaviour.h"
#include "tutorial/TutorialMaskController.h"
#include "tutorial/TutorialTargetElement.h"

#include <string>

class GameManager;
class TutorialManager;
class TutorialTargetController;

// Highlights a target, or lets it go; the highlight outlives the step until something removes it.
struct TAHighlightElement : TutorialDeed<TutorialManager, TutorialTargetController>, ITutorialHighlightDefinition {
    DESCRIBED(TAHighlightElement)

    TAHighlightElement() = default;
    // Animate has no parameter here and stays false unless it is set afterwards.
    TAHighlightElement(TutorialTargetElement target, bool highlight, Vector2 offset, Vector2 size)
        : Target(std::move(target)), Offset(offset), Highlight(highlight), Size(size) {}

    void Inject(const Ref<TutorialManager>& manager, const Ref<TutorialTargetController>& controller) override;
    std::string Id() const override { return "TAHighlightElement"; }
    void Do() override;
    // A mutable reference, so that what the target finds is cached in this step and not in a copy.
    TutorialTargetElement& GetTargetElement() override { return Target; }
    Vector2 GetOffset() const override { return Offset; }
    Vector2 GetSize() const override { return Size; }
    bool IsAnimating() const override { return Animate; }

    TutorialTargetElement Target;
    Vector2 Offset{0, 0};
    // Off by default, so a default-built step removes a highlight instead of setting one.
    bool Highlight = false;
    Vector2 Size{0, 0};
    bool Animate = false;
    Ref<TutorialManager> m_tutorialManager;
};

// The same for each member of a group.
struct TAHighlightGroup : TutorialDeed<TutorialManager, GameManager>, ITutorialHighlightGroupDefinition {
    DESCRIBED(TAHighlightGroup)

    TAHighlightGroup() = default;
    TAHighlightGroup(TutorialTargetGroup group, bool highlight, Vector2 offset, Vector2 size)
        : Group(std::move(group)), Offset(offset), Size(size), Highlight(highlight) {}

    // A group takes the game manager where a single target takes the target controller, because
    // its blocks are picked from the current checkpoint.
    void Inject(const Ref<TutorialManager>& manager, const Ref<GameManager>& gameManager) override;
    std::string Id() const override { return "TAHighlightGroup"; }
    void Do() override;
    // The group keeps its list once resolved, so callers need this instance for the cache to be of
    // use.
    TutorialTargetGroup& GetTargetGroup() override { return Group; }
    Vector2 GetOffset() const override { return Offset; }
    Vector2 GetSize() const override { return Size; }

    TutorialTargetGroup Group;
    Vector2 Offset{0, 0};
    Vector2 Size{0, 0};
    bool Highlight = false;
    Ref<TutorialManager> tutorialManager;
};

// The types after the step match the parameters of its Inject in kind and order; a change to one
// has to be made in the other.
class TAHighlightElementBehaviour
    : public TABehaviourOf<TAHighlightElement, TutorialManager, TutorialTargetController> {
    DESCRIBED(TAHighlightElementBehaviour, TABehaviourOf<TAHighlightElement, TutorialManager, TutorialTargetController>)
};
class TAHighlightGroupBehaviour : public TABehaviourOf<TAHighlightGroup, TutorialManager, GameManager> {
    DESCRIBED(TAHighlightGroupBehaviour, TABehaviourOf<TAHighlightGroup, TutorialManager, GameManager>)
};
