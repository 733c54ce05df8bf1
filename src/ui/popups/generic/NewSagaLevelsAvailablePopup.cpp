/*
 * Gives the popup an empty description, as it adds no described fields or methods.
 */
#include "ui/popups/generic/NewSagaLevelsAvailablePopup.h"

#include "engine/reflect/Describe.h"

DESCRIBE(NewSagaLevelsAvailablePopup) {}
