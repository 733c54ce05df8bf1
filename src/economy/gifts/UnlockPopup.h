#pragma once

#include "backend/profile/BadgeSpriteMapping.h"
#include "ui/popups/Popup.h"

class FrameBadge;

namespace PaddockMeta {
class PlayerProfile;
}

// Presents an avatar that the player has won, and offers to wear it.
class UnlockPopup : public UI::Popup {
    DESCRIBED(UnlockPopup, UI::Popup)

public:
    // Closes when there is no badge to show.
    void Setup(int avatarId);
    void Setup(const Badge& badge);
    void PlayAppearAnimation() override;

    void Select();
    void OpenChangeImage();

private:
    Ref<FrameBadge> m_frameBadge;
    Inject<BadgeSpriteMapping> m_badgeMapping;
    Inject<PaddockMeta::PlayerProfile> m_playerProfile;
    std::optional<Badge> m_badge;
};
