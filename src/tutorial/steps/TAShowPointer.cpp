/*
 * Passes the step itself to the pointer manager as the definition of what to show, or clears the
 * pointer when Show is off. Inject has to run before OnStart, which reaches the pointer manager
 * through the tutorial manager stored there.
 */
#include "tutorial/steps/TAShowPointer.h"

#include "tutorial/TutorialManager.h"

#include "engine/base/Log.h"
#include "engine/reflect/Describe.h"

DESCRIBE(TAShowPointer) {
    FIELDS(Show, PointerStyleType);
    OPTIONAL_FIELDS(Elements, MoveDurationValue, WaitBeforeSequenceValue, WaitBetweenSequencesValue,
                    ViewportOffsetValue, RotationAngle, FlipValue, LocalizationArgument);
    FIELD(Localization).TextId().Optional();
}

DESCRIBE(TAShowPointerBehaviour) {}

void TAShowPointer::Inject(const Ref<TutorialManager>& manager, const Ref<TutorialTargetController>& controller) {
    m_tutorialManager = manager;
    // Taken by reference, so that the controller reaches the stored elements and not copies of
    // them.
    for (TutorialTargetElement& element : Elements)
        element.Inject(controller);
}

// Done at once even where there is no pointer to show, so that the tutorial goes on without it.
void TAShowPointer::OnStart() {
    m_isDone = true;
    const Ref<TutorialPointerManager> pointers = m_tutorialManager->PointerManager();
    if (!pointers) {
        Log::Error("A tutorial shows a pointer where there is none to show.");
        return;
    }
    if (Show)
        pointers->SetData(*this);
    else
        pointers->Clear();
}
