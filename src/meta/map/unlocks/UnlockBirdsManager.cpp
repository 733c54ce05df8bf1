/*
 * Compares the current saga level with the configured unlock levels, and opens the popup when the
 * level just won has a bird. The level at the last check is kept, so that one win is announced
 * once.
 */
#include "meta/map/unlocks/UnlockBirdsManager.h"

#include "backend/profile/CoreProgressBase.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/util/collections/ListExt.h"
#include "engine/reflect/Describe.h"
#include "meta/map/unlocks/UnlockBirdsPopup.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(UnlockBirdsManager) {
    INJECTS(m_progress, m_metaGameParameters);
}

void UnlockBirdsManager::Init(InitCallback onInitDone) {
    m_isInit = true;
    m_lastLevelNumber = m_progress->CurrentSagaLevel();
    onInitDone(GetTypeInfo());
}

bool UnlockBirdsManager::ShouldUpdated(int bird) const {
    // With an unlock level of 20, this holds just while the current level is 21, and IsUnlocked
    // holds from 21 on.
    return m_progress->CurrentSagaLevel() - 1 == GetUnlockLevel(bird);
}

bool UnlockBirdsManager::IsUnlocked(int bird) const {
    return m_progress->CurrentSagaLevel() > GetUnlockLevel(bird);
}

int UnlockBirdsManager::GetUnlockLevel(int bird) const {
    const int* level = ListExt::ElementAt(m_metaGameParameters->Data().UnlockBirdsLevelNumber, bird);
    return level ? *level : Never;
}

bool UnlockBirdsManager::WasBirdUnlocked(int lastLevel) const {
    if (lastLevel == m_progress->CurrentSagaLevel()) return false;
    for (int bird = 1; bird < std::ssize(m_metaGameParameters->Data().UnlockBirdsLevelNumber); ++bird) {
        if (ShouldUpdated(bird)) return true;
    }
    return false;
}

void UnlockBirdsManager::CheckBirdUnlock(Delegate<> onComplete) {
    // The exchange stores the new level and hands the old one to the check, so a second call at
    // the same level calls back at once.
    if (WasBirdUnlocked(std::exchange(m_lastLevelNumber, m_progress->CurrentSagaLevel()))) {
        PopupHost::Show<UnlockBirdsPopup>()->onClose.push_back(onComplete);
    } else {
        onComplete();
    }
}
