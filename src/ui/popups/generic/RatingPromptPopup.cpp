/*
 * Passes the answer to RateAction before closing, and ignores further answers once the popup is
 * closing.
 */
#include "ui/popups/generic/RatingPromptPopup.h"

#include "engine/reflect/Describe.h"

DESCRIBE(RatingPromptPopup) {
    METHODS(RateNow);
}

void RatingPromptPopup::Answer(bool rate) {
    if (!IsClosing()) {
        RateAction(rate);
        // The base's Close, since this class's own would call Answer again.
        Super::Close();
    }
}
