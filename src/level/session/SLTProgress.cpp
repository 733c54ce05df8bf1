/*
 * Reads and writes the event counters and the claimed chest ids through IUserPrefs under four
 * fixed keys, so this object holds no copy of them. The two Last fields are the exception: they
 * hold a snapshot that StoreLastValues takes.
 */
#include "level/session/SLTProgress.h"

#include "core/services/IUserPrefs.h"
#include "engine/reflect/Describe.h"

DESCRIBE(SLTProgress) {
    STATE(LastLevelsCompleted, LastEventsCompleted);
    INJECTS(m_userPrefs);
}

int SLTProgress::LevelsCompleted() const {
    return m_userPrefs->GetInt(COMPLETED_LEVELS_KEY);
}

void SLTProgress::SetLevelsCompleted(int levels) {
    m_userPrefs->SetInt(COMPLETED_LEVELS_KEY, levels);
}

int SLTProgress::EventsCompleted() const {
    return m_userPrefs->GetInt(EVENTS_COMPLETED_KEY);
}

void SLTProgress::SetEventsCompleted(int events) {
    m_userPrefs->SetInt(EVENTS_COMPLETED_KEY, events);
}

std::string SLTProgress::LastClaimedSmallChestEvent() const {
    return m_userPrefs->GetString(CLAIMED_SMALL_CHEST_KEY);
}

void SLTProgress::SetLastClaimedSmallChestEvent(const std::string& eventId) {
    m_userPrefs->SetString(CLAIMED_SMALL_CHEST_KEY, eventId);
}

std::string SLTProgress::LastClaimedBigChestEvent() const {
    return m_userPrefs->GetString(CLAIMED_BIG_CHEST_KEY);
}

void SLTProgress::SetLastClaimedBigChestEvent(const std::string& eventId) {
    m_userPrefs->SetString(CLAIMED_BIG_CHEST_KEY, eventId);
}

void SLTProgress::UpdateProgress(int levelsCompleted, int eventsCompleted) {
    SetLevelsCompleted(levelsCompleted);
    SetEventsCompleted(eventsCompleted);
}

// Called before UpdateProgress, it keeps the old counts: with 3 levels stored, this and then
// UpdateProgress(4, 0) leave 3 in LastLevelsCompleted and 4 in the prefs.
void SLTProgress::StoreLastValues() {
    LastLevelsCompleted = LevelsCompleted();
    LastEventsCompleted = EventsCompleted();
}
