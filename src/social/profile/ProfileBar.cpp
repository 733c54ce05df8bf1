/*
 * Keeps the avatar badge in step with the stored profile and opens the profile editor on a tap.
 * Setup, start, enabling and the profile-changed event all end in UpdateProfile, which reads the
 * avatar afresh and can be repeated freely.
 */
#include "social/profile/ProfileBar.h"

#include "backend/profile/BadgeSpriteMapping.h"
#include "backend/profile/FrameBadge.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/AudioEvents.h"
#include "economy/profile/PlayerProfile.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "social/profile/EditProfilePopup.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(ProfileBar) {
    FIELDS(m_loadLevelEventListener, m_badgeSpriteMapping, m_badge, m_Button);
    OPTIONAL_FIELDS(m_playerFakeEventUnlockedListener);
    INJECTS(m_playerProfile);
    METHODS(Setup, UpdateProfile, EditPlayerInfo, OnClickEditButton, OnLoadCoreLevel, SetupInitialValues);
}

void ProfileBar::Setup() {
    UpdateProfile();
}

void ProfileBar::OnStart() {
    UpdateProfile();
}

void ProfileBar::OnEnable() {
    // StartWith runs the handler once on subscribing, which catches a change made while the bar
    // was disabled.
    EventManager::AsObservable(SimpleEvent::PlayerProfileChanged).StartWith().Subscribe(WhileEnabled(), [this] {
        UpdateProfile();
    });
    m_Button->Clicks().Subscribe(WhileEnabled(), [this] { EditPlayerInfo(); });
    // Unlike the two subscriptions above, which are bound to WhileEnabled, these listeners must be
    // stopped by hand in OnDisable. A listener added here needs its stop there.
    m_loadLevelEventListener.StartListening(this);
    m_playerFakeEventUnlockedListener.StartListening(this);
}

void ProfileBar::OnDisable() {
    m_loadLevelEventListener.StopListening();
    m_playerFakeEventUnlockedListener.StopListening();
}

void ProfileBar::OnClickEditButton() {
    EditPlayerInfo();
}

void ProfileBar::EditPlayerInfo() {
    PopupHost::Show<EditProfilePopup>();
    EventManager::Send(Event_UIAudio_Button("select"));
}

void ProfileBar::OnLoadCoreLevel() {
    PopupHost::CloseBanner<ProfileBar>();
}

void ProfileBar::UpdateProfile() {
    m_badge->SetBadge(m_badgeSpriteMapping->GetPlayerBadge(m_playerProfile->GetPlayerAvatar()));
}
