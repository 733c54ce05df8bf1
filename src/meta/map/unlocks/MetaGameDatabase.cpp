/*
 * Looks up a bird's name key by bird number and localizes it; a number outside the list makes at()
 * throw.
 */
#include "meta/map/unlocks/MetaGameDatabase.h"

#include "engine/reflect/Describe.h"
#include "ui/localization/Localizer.h"

DESCRIBE(MetaGameDatabase) {
    FIELDS(m_unlockBirdsColors, m_unlockBirdsNames);
}

std::string MetaGameDatabase::GetLocalizedBirdName(int bird) const {
    return Kestrom::Localizer::Localize(m_unlockBirdsNames.at(bird).Value);
}
