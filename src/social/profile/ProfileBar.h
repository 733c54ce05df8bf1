#pragma once

#include "core/events/assets/GameEventListener.h"
#include "engine/inject/Inject.h"
#include "ui/popups/Banner.h"

class BadgeSpriteMapping;
class Button;
class FrameBadge;
namespace PaddockMeta {
class PlayerProfile;
}

// The player's avatar, in the corner of the map. A tap on it, or on its pencil, edits the profile. It follows the
// profile, and listens for its events, only while it is shown.
class ProfileBar : public Banner {
    DESCRIBED(ProfileBar, Banner)

public:
    void Setup();
    void UpdateProfile();
    void EditPlayerInfo();
    void OnClickEditButton();
    // A level is on its way: the bar has no place over it.
    void OnLoadCoreLevel();
    // Kept for the wiring of the unlock listener, which shows nothing yet.
    void SetupInitialValues() {}

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    GameEventListener m_loadLevelEventListener;
    Ref<BadgeSpriteMapping> m_badgeSpriteMapping;
    Ref<FrameBadge> m_badge;
    Ref<Button> m_Button;
    Inject<PaddockMeta::PlayerProfile> m_playerProfile;
    GameEventListener m_playerFakeEventUnlockedListener;
};
