/*
 * Waits for the configuration and the minimum level, then connects the win and lose managers to
 * the mailbox. One bag holds the subscriptions of both phases, so the waiting ones are dropped
 * before the lasting ones go in.
 */
#include "economy/chests/VideoAdChestManager.h"

#include "backend/profile/CoreProgressBase.h"
#include "config/build/SceneContainer.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/records/SceneEvents.h"
#include "economy/chests/VideoAdChestChances.h"
#include "engine/reflect/Describe.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"

DESCRIBE(VideoAdChestManager) {
    INJECTS(m_metaGameParameters, m_winVideoAdChestManager, m_loseVideoAdChestManager, m_mailbox, m_coreProgress);
}

void VideoAdChestManager::OnContextStart() {
    m_metaGameParameters->AppConfigLoaded().WhereTrue().Subscribe(m_disposables, [this] { InitializeInternal(); });
}

bool VideoAdChestManager::HasPendingVideoAd() const {
    // The mailbox is the only record of a waiting offer; no flag here has to be kept in step with
    // it.
    return m_mailbox->HasMessageOfType<VideoAdChestMessage>();
}

void VideoAdChestManager::InitializeInternal() {
    const auto& config = m_metaGameParameters->Data().videoAdChestConfig;
    if (!config) return;

    if (m_coreProgress->CurrentSagaLevel() < config->minimumSagaLevel) {
        // Too early: the next load of the map tries again, and reads the configuration and the
        // level afresh.
        EventManager::AsObservable<Event_OnSceneLoaded>()
            .First([](const Event_OnSceneLoaded& event) { return event.sceneName == SceneContainer::MapSceneName; })
            .Subscribe(m_disposables, [this] { InitializeInternal(); });
        return;
    }
    // This must come before the two Start calls, whose subscriptions go into the same bag. It also
    // ends the wait for the configuration, so a later tick cannot subscribe twice and post double
    // offers.
    m_disposables.Clear();
    const auto offer = [this](ChestType type) { return [this, type] { m_mailbox->Post<VideoAdChestMessage>(type); }; };
    m_winVideoAdChestManager->Start(config->winVideoAdChestParams).Subscribe(m_disposables, offer(ChestType::Win));
    m_loseVideoAdChestManager->Start(config->loseVideoAdChestParams).Subscribe(m_disposables, offer(ChestType::Lose));
}
