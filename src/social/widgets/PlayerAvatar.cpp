/*
 * Hands the provider's badge number to the FrameBadge required on the same object.
 */
#include "social/widgets/PlayerAvatar.h"

#include "backend/profile/FrameBadge.h"

DESCRIBE(PlayerAvatar) {}

void PlayerAvatar::Initialize() {
    m_badge = GetComponentOrThrow<FrameBadge>(false);
}

void PlayerAvatar::UpdateContent() {
    m_badge->SetPlayerBadge(Provider->Avatar());
}
