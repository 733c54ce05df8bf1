/*
 * Shows a badge, marks it as unlocked in the profile and lets the player wear it. Setup by id
 * looks the badge up and hands it to Setup by badge, which keeps it for Select. Select sends the
 * kept badge to the profile, or opens the picture chooser when there is none.
 */
#include "economy/gifts/UnlockPopup.h"

#include "backend/profile/FrameBadge.h"
#include "core/events/EventManager.h"
#include "economy/profile/ChooseImagePopup.h"
#include "economy/profile/PlayerProfile.h"
#include "engine/reflect/Describe.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/SpinnerPopup.h"

namespace {

constexpr auto PlayerBadge = PaddockMeta::PlayerProfile::UnlockType::PlayerBadge;

} // namespace

DESCRIBE(UnlockPopup) {
    FIELDS(m_frameBadge);
    INJECTS(m_badgeMapping, m_playerProfile);
    METHODS(Select);
}

void UnlockPopup::Setup(int avatarId) {
    const Badge* badge = m_badgeMapping->GetPlayerBadge(avatarId);
    if (!badge) {
        Close();
        return;
    }
    // Done only on the way in by id; a caller that brings its own badge goes straight to the
    // unlocking.
    m_playerProfile->ResetUnlockedNow(PlayerBadge, badge->id);
    Setup(*badge);
}

void UnlockPopup::Setup(const Badge& badge) {
    // A copy, so that Select does not depend on how long the caller's badge lives.
    m_badge = badge;
    m_frameBadge->SetBadge(&badge);
    m_playerProfile->Unlock(PlayerBadge, badge.id, false);
}

void UnlockPopup::PlayAppearAnimation() {
    Super::PlayAppearAnimation();
    PlaySound("ui_meta_progress_unlock_booster");
    PlaySound("ui_meta_reward_unlock_vo");
}

void UnlockPopup::Select() {
    if (!m_badge) {
        OpenChangeImage();
        return;
    }
    const Ref<SpinnerPopup> spinner = PopupHost::Show<SpinnerPopup>();
    // The spinner stays up until the profile answers. The popup may have been closed meanwhile, so
    // it is checked before it is closed here.
    m_playerProfile->UpdatePlayerAvatar(m_badge->id, {spinner, [spinner, popup = Ref(this)] {
                                                          EventManager::Send(SimpleEvent::PlayerProfileChanged);
                                                          spinner->Close();
                                                          if (popup) popup->Close();
                                                      }});
}

// The picture chosen there is the player's to save in the profile, so nothing needs to hear of it here.
void UnlockPopup::OpenChangeImage() {
    if (const Ref<ChooseImagePopup> chooser = PopupHost::Show<ChooseImagePopup>()) {
        chooser->Setup(&m_badgeMapping->AllPlayerBadges(), {}, false);
    }
}
