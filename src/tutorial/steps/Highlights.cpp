/*
 * Passes highlight steps to the tutorial manager's mask controller, handing over the step itself
 * so that the mask can ask it for target, offset and size. Single targets and groups work alike,
 * each through its own pair of mask calls.
 */
#include "tutorial/steps/Highlights.h"

#include "tutorial/TutorialManager.h"

#include "engine/reflect/Describe.h"

DESCRIBE(TAHighlightElement) {
    FIELDS(Target);
    OPTIONAL_FIELDS(Offset, Highlight, Size, Animate);
}
DESCRIBE(TAHighlightGroup) {
    FIELDS(Group);
    OPTIONAL_FIELDS(Offset, Size, Highlight);
}
DESCRIBE(TAHighlightElementBehaviour) {}
DESCRIBE(TAHighlightGroupBehaviour) {}

void TAHighlightElement::Inject(const Ref<TutorialManager>& manager, const Ref<TutorialTargetController>& controller) {
    m_tutorialManager = manager;
    Target.Inject(controller);
}

void TAHighlightElement::Do() {
    // Fetched at each run instead of being kept, so the step uses the mask that the manager has at
    // that moment. Without a manager or a mask it does nothing.
    const Ref<TutorialMaskController> mask = m_tutorialManager ? m_tutorialManager->MaskController() : nullptr;
    if (!mask) return;
    if (Highlight)
        mask->SetData(*this);
    else
        mask->Remove(*this);
}

void TAHighlightGroup::Inject(const Ref<TutorialManager>& manager, const Ref<GameManager>& gameManager) {
    tutorialManager = manager;
    Group.Inject(gameManager);
}

void TAHighlightGroup::Do() {
    const Ref<TutorialMaskController> mask = tutorialManager ? tutorialManager->MaskController() : nullptr;
    if (!mask) return;
    if (Highlight)
        mask->SetGroupData(*this);
    else
        mask->RemoveGroup(*this);
}
