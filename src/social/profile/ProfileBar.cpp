#include "social/profile/ProfileBar.h"

#include "backend/profile/FrameBadge.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/AudioEvents.h"
#include "economy/profile/PlayerProfile.h"
#include "engine/reflect/Describe.h"
#include "social/profile/EditProfilePopup.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(ProfileBar) {
    FIELDS(m_badge);
    INJECTS(m_playerProfile);
    METHODS(OnClickEditButton);
}

void ProfileBar::OnEnable() {
    EventManager::AsObservable(SimpleEvent::PlayerProfileChanged).StartWith().Subscribe(WhileEnabled(), [this] {
        UpdateProfile();
    });
    m_badge->onClick = {WhileEnabled(), [this] { EditPlayerInfo(); }};
}

void ProfileBar::OnClickEditButton() {
    EditPlayerInfo();
}

void ProfileBar::EditPlayerInfo() {
    PopupHost::Show<EditProfilePopup>();
    EventManager::Send(Event_UIAudio_Button("select"));
}

void ProfileBar::UpdateProfile() {
    m_badge->SetPlayerBadge(m_playerProfile->GetPlayerAvatar());
}
