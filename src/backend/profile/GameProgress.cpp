/*
 * Saves integer counters in the user prefs under prefix + key, so Init has to set the prefix
 * before the first read or write.
 */
#include "backend/profile/GameProgress.h"

#include "core/services/IUserPrefs.h"
#include "engine/reflect/Describe.h"

DESCRIBE(GameProgress) {
    INJECTS(m_userPrefs);
}

void GameProgress::SetInt(const std::string& key, int value) {
    m_userPrefs->SetInt(prefix + key, value);
}

int GameProgress::GetInt(const std::string& key, int fallback) const {
    return m_userPrefs->GetInt(prefix + key, fallback);
}
