/*
 * Runs the callback once the base popup's Close has returned, and applies the sorting override
 * whenever content is set.
 */
#include "ui/popups/generic/GenericCallbackPopup.h"

#include "engine/reflect/Describe.h"

DESCRIBE(GenericCallbackPopup) {}

void GenericCallbackPopup::SetContent(const ContentTable& content) {
    Super::SetContent(content);
    ApplySortingOverride();
}

void GenericCallbackPopup::Close() {
    Super::Close();
    callback();
}
