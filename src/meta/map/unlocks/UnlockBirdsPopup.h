#pragma once

#include "engine/async/Task.h"
#include "engine/base/Color.h"
#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class BirdUnlockItem;
class CoreGameParameters;
class ILocalizer;
class IUnlockBirdsManager;
class Label;
class LocalizedRichText;
class MetaGameDatabase;
class SceneObject;

// Shows the birds in a row, and unveils the one that the last win unlocked. A tap closes it after a countdown.
class UnlockBirdsPopup : public UI::Popup {
    DESCRIBED(UnlockBirdsPopup, UI::Popup)

    void OnStart() override;
    // Gives the new bird, or 0 when it is none of the row.
    int ShowBirds();
    Routine CountDown();
    void OnBackgroundClicked();

    Ref<SceneObject> particles;
    Ref<LocalizedRichText> unlockText;
    Ref<Label> tapToUnlockText;
    // By bird. The first is the one that the player starts with.
    std::vector<Ref<BirdUnlockItem>> m_birdUnlockItems;
    Color m_levelPedestalImageUnlocked;
    Inject<IUnlockBirdsManager> m_unlockBirdsManager;
    Inject<ILocalizer> m_localizer;
    Inject<CoreGameParameters> m_gameParameters;
    Inject<MetaGameDatabase> m_metaGameDatabase;

    bool m_canClick = false;
};
