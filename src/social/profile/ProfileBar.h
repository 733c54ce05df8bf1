#pragma once

#include "engine/inject/Inject.h"
#include "ui/popups/Banner.h"

class FrameBadge;
namespace PaddockMeta {
class PlayerProfile;
}

// The player's avatar, in the corner of the map. A tap on it, or on its pencil, edits the profile.
class ProfileBar : public Banner {
    DESCRIBED(ProfileBar, Banner)

public:
    void OnClickEditButton();

private:
    void OnEnable() override;
    void UpdateProfile();
    void EditPlayerInfo();

    Ref<FrameBadge> m_badge;
    Inject<PaddockMeta::PlayerProfile> m_playerProfile;
};
