/*
 * Registers the structs of the bot's configuration for reflection, with their settings marked
 * optional; the getters of LevelBotConfig turn an absent section into its default value.
 */
#include "tools/bots/LevelBotConfig.h"

#include "engine/reflect/Describe.h"

DESCRIBE(LevelBotConfigData::LevelNamesData) {
    OPTIONAL_FIELDS(Enabled, Levels);
}
DESCRIBE(LevelBotConfigData::LevelNumbersData) {
    OPTIONAL_FIELDS(Enabled, Levels);
}
DESCRIBE(LevelBotConfigData::LevelRangeData) {
    OPTIONAL_FIELDS(Enabled, First, Last);
}
DESCRIBE(LevelBotConfigData::SerializableVector2) {
    OPTIONAL_FIELDS(x, y);
}
DESCRIBE(LevelBotConfigData::AimConfig) {
    OPTIONAL_FIELDS(MaxIterations, AimVectorAlteration);
}
DESCRIBE(LevelBotConfigData) {
    OPTIONAL_FIELDS(LevelNames, LevelNumbers, LevelRange, SniperBotAimConfig);
}
// The wrapper's m_data is not marked optional.
DESCRIBE(LevelBotConfig) {
    FIELDS(m_data);
}
