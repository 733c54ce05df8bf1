/*
 * Fills the row of birds, announces the new one in text and sound, and lets the player close the
 * popup once a countdown has run out. ShowBirds runs first in OnStart, because the bird it returns
 * decides whether the text shows and what it says.
 */
#include "meta/map/unlocks/UnlockBirdsPopup.h"

#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "level/model/CoreGameParameters.h"
#include "meta/map/unlocks/BirdUnlockItem.h"
#include "meta/map/unlocks/MetaGameDatabase.h"
#include "meta/map/unlocks/UnlockBirdsManager.h"
#include "ui/localization/ILocalizer.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(UnlockBirdsPopup) {
    FIELDS(particles, unlockText, tapToUnlockText, m_birdUnlockItems, m_levelPedestalImageUnlocked);
    INJECTS(m_unlockBirdsManager, m_localizer, m_gameParameters, m_metaGameDatabase);
    METHODS(OnBackgroundClicked);
}

void UnlockBirdsPopup::OnStart() {
    const int newBird = ShowBirds();
    unlockText->GetSceneObject()->SetActive(newBird > 0);
    // Bird 0 goes through here too, with the text hidden, so the name and colour lists both need
    // an entry for it: at() would throw.
    unlockText->SetArguments({{"birdName", m_metaGameDatabase->GetLocalizedBirdName(newBird)},
                              {"color", m_metaGameDatabase->UnlockBirdsColors().at(newBird)}});
    EventManager::Send(Event_PlayStinger("None", "meta_progress_unlock_bird", true, true, 0));
    StartRoutine(CountDown());
}

int UnlockBirdsPopup::ShowBirds() {
    int newBird = 0;
    for (int bird = 1; bird < std::ssize(m_birdUnlockItems); ++bird) {
        BirdUnlockItem& item = *m_birdUnlockItems[bird];
        const int level = m_unlockBirdsManager->GetUnlockLevel(bird);
        item.GetSceneObject()->SetActive(level != UnlockBirdsManager::Never);
        item.SetUnlockLevel(level);
        // Tested first because a new bird also counts as unlocked: with an unlock level of 20 and
        // a current level of 21 it passes both tests, and the other order would skip its
        // animation.
        if (m_unlockBirdsManager->ShouldUpdated(bird)) {
            item.AnimateUnlock(particles);
            newBird = bird;
        } else if (m_unlockBirdsManager->IsUnlocked(bird)) {
            item.ShowUnlocked(m_levelPedestalImageUnlocked);
        }
    }
    return newBird;
}

Routine UnlockBirdsPopup::CountDown() {
    // A delay of 3 shows 3..., 2..., 1... and then accepts the tap; 0 or less accepts it at once.
    for (int left = m_gameParameters->Data().PopupCloseDelayTimer; left > 0; --left) {
        tapToUnlockText->SetText(Format("{0}...", left));
        co_await RealSeconds(1);
    }
    m_canClick = true;
    tapToUnlockText->SetText(m_localizer->GetTranslation("TUTORIAL/TapToContinue"));
}

void UnlockBirdsPopup::OnBackgroundClicked() {
    if (m_canClick) Close();
}
