/*
 * Registers the tester's settings and their boosters for reflection, with optional fields, so that
 * LevelBotDataManager can turn them into JSON and back.
 */
#include "tools/bots/LevelBotData.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LevelBotBoosterConfigItem) {
    OPTIONAL_FIELDS(BoosterType, Probability, InUse);
}

DESCRIBE(LevelBotClientConfig) {
    OPTIONAL_FIELDS(InUse, UseCustomMoveCount, UseAutomaticExtraMoves, UseLevelListToPlay, SendLogs, MoveCount,
                    AutomaticMoveCount, TurnsLimit, TimeScale, BotType, xLaunchRange, yLaunchRange, Boosters);
}
