/*
 * Announces a changed or newly connected account, then settles the question of downloads.
 * CheckIfAccountIsRecovered picks one of two routines, which show a message, deal with its cause,
 * ask about the download and call back. They share AskToDownload with the public
 * CheckDownloadConsent. The routines turn its failure into a message, while CheckDownloadConsent
 * passes it on to the subscriber.
 */
#include "content/downloads/AccountRecoverManager.h"

#include "backend/profile/CoreProgressBase.h"
#include "backend/profile/IAccountProfile.h"
#include "backend/session/SkerrySessionManager.h"
#include "backend/signin/INetworkProviderManager.h"
#include "backend/signin/SignInMessages.h"
#include "config/parameters/ChaptersConfig.h"
#include "config/parameters/MetaGameParameters.h"
#include "content/catalog/ContentPreloader.h"
#include "content/downloads/AssetDownloadCache.h"
#include "content/downloads/AssetDownloadPopup.h"
#include "core/services/IGameRestarter.h"
#include "engine/device/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/MessagePopup.h"

namespace {
constexpr int SecondChapter = 1;
}

DESCRIBE(AccountRecoverManager) {
    INJECTS(m_playerProfile, m_downloadCacher, m_chaptersConfig, m_coreProgressBase, m_networkProviderManager,
            m_metaGameParameters, m_preloader);
}

void AccountRecoverManager::Init(Delegate<void(const TypeInfo&)> onInitDone) {
    m_isInit = true;
    onInitDone(GetTypeInfo());
}

bool AccountRecoverManager::IsAccountRecovered() const {
    return m_playerProfile->IsAccountChanged();
}

bool AccountRecoverManager::IsAccountConnected() const {
    return KeyValueStore::GetInt(SkerrySessionManager::SHOW_ACCOUNT_CONNECTED_POPUP) == 1;
}

void AccountRecoverManager::CheckIfAccountIsRecovered(Delegate<> callback) {
    if (!ActionRequired()) return callback();
    // Recovery goes first when both apply. Its routine does not itself clear the flag of a
    // connected account.
    m_announcement = (IsAccountRecovered() ? AnnounceRecovery(callback) : AnnounceConnection(callback)).Start(this);
}

Routine AccountRecoverManager::AnnounceRecovery(Delegate<> callback) {
    co_await SignInMessages::Show("GENERIC/accountRecoveredTitle", "GENERIC/accountRecoveredMessage")
        ->OnCloseAsObservable();
    // This waits until the message is closed, and comes before the consent check, which reads the
    // player's progress.
    m_playerProfile->RecoverAccount();
    co_await CheckDownloadConsentInternal();
    IGameRestarter::Current()->Restart();
    callback();
}

Routine AccountRecoverManager::AnnounceConnection(Delegate<> callback) {
    co_await SignInMessages::ShowSuccess(*m_networkProviderManager)->OnCloseAsObservable();
    // The flag is cleared and saved before the download question, so a game that ends during it
    // does not announce the connection again.
    KeyValueStore::SetInt(SkerrySessionManager::SHOW_ACCOUNT_CONNECTED_POPUP, 0);
    KeyValueStore::Save();
    // Read before asking, because confirming in the popup stores the consent.
    const bool hadConsent = m_downloadCacher->DownloadConsent();
    co_await CheckDownloadConsentInternal();
    if (!hadConsent) IGameRestarter::Current()->Restart();
    callback();
}

// Ends whatever the answer, and after a word about a download that cannot be made.
Routine AccountRecoverManager::CheckDownloadConsentInternal() {
    try {
        // The answer is dropped, as only a failure matters here. C++ allows no co_await inside a
        // catch block, so the message follows after it.
        co_await AskToDownload();
        co_return;
    } catch (const std::exception&) {
    }
    co_await PopupHost::Show<MessagePopup>({{"title", "ERRORS/errorConnection"},
                                            {"message", "DUVO_POPUPS/downloadAssetsInfoOffline"},
                                            {"message2", "ERRORS/errorTryAgain"}})
        ->OnCloseAsObservable();
}

Observable<bool> AccountRecoverManager::CheckDownloadConsent() {
    return AskToDownload().AsObservable();
}

Task<bool> AccountRecoverManager::AskToDownload() {
    // A player too far from the second chapter gets true without being asked, and no consent is
    // stored.
    if (m_downloadCacher->DownloadConsent() || !IsNearSecondChapter()) co_return true;

    AssetDownloadCache::Keys keys = m_preloader->GetAdditionalContentKeys();
    if (keys.empty()) keys.push_back(ContentPreloader::ChapterKey(SecondChapter));
    // The awaited size is what is compared: below one byte there is nothing to fetch.
    if (co_await m_downloadCacher->GetDownloadSize(keys).First() < 1) co_return true;

    const auto popup = PopupHost::Show<AssetDownloadPopup>();
    popup->SetDownloadKeys(std::move(keys));
    co_return co_await popup->DownloadResponse().First();
}

bool AccountRecoverManager::IsNearSecondChapter() const {
    const ChapterConfig* chapter = m_chaptersConfig->Data().GetChapterConfig(SecondChapter);
    const int offset = std::max(m_metaGameParameters->Data().DownloadPopupLevelOffset, 0);
    // If the chapter starts at level 40 and the offset is 5, this holds from level 35. A negative
    // offset counts as 0, and a chapter that is not configured gives false.
    return chapter && m_coreProgressBase->CurrentSagaLevel() >= chapter->chapterStartLevel - offset;
}
