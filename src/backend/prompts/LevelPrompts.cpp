/*
 * Decides whether a just won level calls for a prompt, and remembers the level once the prompt is
 * done. LevelPrompt holds the shared steps, while the derived classes supply the list of levels
 * and what is offered. One offers sign-in through a popup, the other asks the device for an app
 * rating.
 */
#include "backend/prompts/LevelPrompts.h"

#include "backend/profile/CoreProgressBase.h"
#include "backend/session/SkerrySessionManager.h"
#include "backend/signin/INetworkProviderManager.h"
#include "backend/signin/SignInConnectPopup.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "engine/device/Device.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(LevelPrompt) {
    INJECTS(m_metaGameParameters, m_progress, m_userPrefs);
}

// Returns the last won level if it is listed, or 0 for no prompt. With "[10, 20]" and a current
// level of 21 the last won is 20, so 20 is returned; at level 22 it is 0. LastShownLevel is not
// consulted, so the same level is returned until the next win.
int LevelPrompt::GetLevelToShow() const {
    const auto levels = TryFromJsonText<std::vector<int>>(ListedLevels());
    // Text that does not parse as a list of ints is logged and counts as no prompt.
    if (!levels) {
        Debug::LogError(m_parseFailure);
        return 0;
    }
    const int lastWon = m_progress->CurrentSagaLevel() - 1;
    return std::ranges::find(*levels, lastWon) == levels->end() ? 0 : lastWon;
}

int LevelPrompt::LastShownLevel() const {
    return m_userPrefs->GetInt(m_lastLevelKey);
}

void LevelPrompt::SetLastShownLevel(int level) {
    m_userPrefs->SetInt(m_lastLevelKey, level);
}

Observable<> LevelPrompt::ShowUnlockPopup() {
    // The level is read when the offer completes, not when it starts. An offer that never
    // completes is not noted as shown.
    const auto noteAsShown = [this] { SetLastShownLevel(m_progress->CurrentSagaLevel() - 1); };
    return Offer().DoOnCompleted(noteAsShown).Replay(this);
}

DESCRIBE(ShowSignInPopupManager) {
    INJECTS(m_skerrySessionManager, m_networkProviderManager);
}

bool ShowSignInPopupManager::Unlocked() const {
    // Signing in is offered only if the session can use the provider and the player is not
    // connected to it yet; the base class can still refuse.
    return m_skerrySessionManager->IsNetworkAvailable(m_networkProviderManager->Provider()) &&
           !m_networkProviderManager->Connected() && Super::Unlocked();
}

const std::string& ShowSignInPopupManager::ListedLevels() const {
    return m_metaGameParameters->Data().SignInPopupSagaLevels;
}

Observable<> ShowSignInPopupManager::Offer() {
    // First ends the stream at the first close of the popup, and that completion is what makes
    // ShowUnlockPopup store the level.
    return PopupHost::Show<SignInConnectPopup>()->OnCloseAsObservable().First();
}

DESCRIBE(ShowRatingManager) {}

const std::string& ShowRatingManager::ListedLevels() const {
    return m_metaGameParameters->Data().RatingPromptSagaLevel;
}

// It counts as offered a frame later, whatever the store does.
Observable<> ShowRatingManager::ShowAppRating() {
    // The token is reset before it is handed to the new request, so the reset does not touch that
    // request.
    m_cancelationTokenSource.Reset();
    RequestAppRating(m_cancelationTokenSource);
    return Streams::Timer(NextFrame());
}

void ShowRatingManager::RequestAppRating(const Lifetime& cancelationToken) {
    // The answer serves only for logging a failure; no caller waits for it.
    Device::Current().RequestReview(cancelationToken, [](const DeviceAnswer& answer) {
        if (answer.outcome == DeviceOutcome::Failed)
            Debug::LogErrorFormat("Request review flow failed: {0}", answer.text);
    });
}
