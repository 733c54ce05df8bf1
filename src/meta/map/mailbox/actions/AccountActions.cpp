// The map's actions for the player's account and device.

#include "backend/profile/BadgeSpriteMapping.h"
#include "backend/session/SkerryService.h"
#include "config/parameters/MetaGameParameters.h"
#include "content/downloads/AccountRecoverManager.h"
#include "content/downloads/CheckDownloadConsent.h"
#include "core/events/EventManager.h"
#include "economy/profile/PlayerProfile.h"
#include "engine/reflect/Describe.h"
#include "services/mailbox/MessageAction.h"
#include "services/notifications/NotificationsPermissionPopup.h"
#include "ui/popups/PopupHost.h"

// Gives the recovery manager a callback and lasts until it is called. The buttons are locked only
// if the manager reports that something is required, but the check runs in either case.
class AccountRecoverAction : public MessageAction {
    DESCRIBED(AccountRecoverAction, MessageAction)

    bool ShouldLockButtons() const override { return m_accountRecoverManager->ActionRequired(); }
    Observable<> Run() override {
        return RunUntilCalledBack(
            [this](Delegate<> done) { m_accountRecoverManager->CheckIfAccountIsRecovered(done); });
    }

    Inject<AccountRecoverManager> m_accountRecoverManager;
};

DESCRIBE(AccountRecoverAction) {
    INJECTS(m_accountRecoverManager);
}

// Gives a new installation the avatars that the configuration names. Its message stays until it has run logged in.
class CheckCustomAvatarsAction : public MessageAction {
    DESCRIBED(CheckCustomAvatarsAction, MessageAction)

    bool ShouldLockButtons() const override { return true; }
    Observable<> Run() override { return RunTask(CheckAvatarUnlocks()); }
    void Dispose() override;

    Routine CheckAvatarUnlocks();

    Inject<SkerryService> m_skerryService;
    Inject<MetaGameParameters> m_metaParameters;
    Inject<PaddockMeta::PlayerProfile> m_playerProfile;
    Inject<BadgeSpriteMapping> m_badgeSpriteMapping;
    // True once a check has found the player logged in. Dispose reads it to decide whether the
    // message is finished with.
    bool m_hasChecked = false;
};

DESCRIBE(CheckCustomAvatarsAction) {
    INJECTS(m_skerryService, m_metaParameters, m_playerProfile, m_badgeSpriteMapping);
}

void CheckCustomAvatarsAction::Dispose() {
    // Letting go of the message before the base class disposes of the action keeps it in the
    // mailbox, so that a later run can make a new action for it.
    if (!m_hasChecked) m_message.reset();
    Super::Dispose();
}

Routine CheckCustomAvatarsAction::CheckAvatarUnlocks() {
    // Waits for the first login state only. Any state other than LoggedIn leaves the flag false,
    // and the check then ends below without unlocking anything.
    m_hasChecked = co_await m_skerryService->Connected().First() == LoginState::LoggedIn;
    const auto config = m_metaParameters->Data().customAvatars;
    // When logged in, a missing configuration or an empty list still counts as checked, so the
    // message is not kept. An empty list also means that a default avatar on its own is not put
    // on.
    if (!m_hasChecked || !config || config->unlockAvatarIds.empty()) co_return;

    constexpr auto Avatar = PaddockMeta::PlayerProfile::UnlockType::PlayerBadge;
    for (const int id : config->unlockAvatarIds) {
        // An id that the sprite mapping does not have is passed over, and the ids after it are
        // still unlocked.
        if (!m_badgeSpriteMapping->HasPlayerBadge(id)) continue;
        // Unlocked as not new and then reset at once, in this order, so that the avatar does not
        // pass for a fresh unlock.
        m_playerProfile->Unlock(Avatar, id, /*isNew=*/false);
        m_playerProfile->ResetUnlockedNow(Avatar, id);
    }
    const int worn = config->defaultAvatarId;
    // The default avatar must be unlocked already, by the loop above or earlier. If the list holds
    // 3 and 5 and the default is 7, which the player does not have, the avatar stays as it is.
    if (!m_badgeSpriteMapping->HasPlayerBadge(worn) || !m_playerProfile->IsUnlocked(Avatar, worn)) co_return;
    // Listeners are told only when the update reports success.
    if (co_await m_playerProfile->UpdatePlayerAvatarAsObservable(worn).First()) {
        EventManager::Send(SimpleEvent::PlayerProfileChanged);
    }
}

// Lasts until the consent check calls back. It asks for no lock itself, so the play buttons stay
// open meanwhile unless a later action of the same run wants them locked.
class DownloadsCheckAction : public MessageAction {
    DESCRIBED(DownloadsCheckAction, MessageAction)

    bool ShouldLockButtons() const override { return false; }
    Observable<> Run() override {
        return RunUntilCalledBack([this](Delegate<> done) { m_downloadConsentChecker->Check(done); });
    }

    Inject<CheckDownloadConsent> m_downloadConsentChecker;
};

DESCRIBE(DownloadsCheckAction) {
    INJECTS(m_downloadConsentChecker);
}

// Lasts as long as the popup's own stream. The popup is shown by the call to Run itself, which
// InternalMailboxConsumer puts off until the action's turn.
class RequestNotificationsPermissionAction : public MessageAction {
    DESCRIBED(RequestNotificationsPermissionAction, MessageAction)

    bool ShouldLockButtons() const override { return true; }
    Observable<> Run() override { return PopupHost::Show<NotificationsPermissionPopup>()->DoneAsObservable(); }
};

DESCRIBE(RequestNotificationsPermissionAction) {}
