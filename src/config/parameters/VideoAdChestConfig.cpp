/*
 * Registers the chest's offer rules for reflection. The win and lose records list just their own
 * fields, since each names the shared base in its DESCRIBED line.
 */
#include "config/parameters/VideoAdChestConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(VideoAdChestParametersBase) {
    FIELDS(enabled, probability, minCooldown, maxCooldown);
}

DESCRIBE(WinVideoAdChestParameters) {
    FIELDS(guaranteedAfterWins);
}

DESCRIBE(LoseVideoAdChestParameters) {
    FIELDS(triggerAfterLosses, triggerWhenLivesAt, guaranteedAfterLosses);
}

DESCRIBE(VideoAdChestConfig) {
    FIELDS(minimumSagaLevel, winVideoAdChestParams, loseVideoAdChestParams);
}
