#include "social/profile/ProfileBar.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "engine/reflect/Describe.h"
#include "meta/economy/profile/PlayerProfile.h"
#include "meta/economy/sprites/FrameBadge.h"

DESCRIBE(ProfileBar) {
    FIELDS(m_badge);
    INJECTS(m_playerProfile);
}

void ProfileBar::OnEnable() {
    EventManager::AsObservable(SimpleEvent::PlayerProfileChanged).StartWith().Subscribe(WhileEnabled(), [this] {
        UpdateProfile();
    });
}

void ProfileBar::UpdateProfile() {
    m_badge->SetPlayerBadge(m_playerProfile->GetPlayerAvatar());
}
