/*
 * Lists the unclaimed lives and turns a claimed one into a life of the player. While enabled it
 * follows the team and inbox signals, and each of them leads through Refresh to a full rebuild of
 * the rows. A claim queues an operation, starts the heart, drops the message, rebuilds the rows,
 * adds the life and then signals the change to other listeners. That order matters, because the
 * rebuild destroys the row that was pressed.
 */
#include "social/teams/Inbox.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/SocialOperations.h"
#include "backend/profile/FrameBadge.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "core/util/scene/AddView.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/floaters/RewardObjectFloaterTargeting.h"
#include "economy/lives/LifeManager.h"
#include "economy/rewards/Reward.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Markup.h"
#include "social/teams/TeamManager.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/FloatingRewardManager.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(PaddockMeta::InboxMessage) {
    FIELDS(m_text, m_badge, m_button);
}

DESCRIBE(PaddockMeta::Inbox) {
    FIELDS(m_unavailable, m_available, m_rowContainer, m_rowTemplate, m_livesReceived, m_emptyInbox, m_joinTeamButton,
           m_livesFull, m_heartFlier);
    INJECTS(m_inboxManager, m_teamManager, m_lifeManager, m_metaGameParameters, m_clientOperationManager,
            m_sceneObjectFactory, m_shopSpriteMapping);
    STATE(m_claimsInFlight);
}

namespace PaddockMeta {
namespace {

// The currency item that stands for lives.
constexpr const char* LivesItem = "Lives";

} // namespace

void InboxMessage::Setup(const InboxManager::InboxMessage& message) {
    // The name is another player's text, so it is isolated before it goes into text with markup.
    m_text->SetArgument("name", Markup::Isolate(message.senderName));
    m_badge->SetPlayerBadge(message.senderIcon);
    m_message = message;
}

void Inbox::OnEnable() {
    m_claimsInFlight = 0;
    m_rowTemplate->GetSceneObject()->SetActive(false);
    // Both listeners hang on m_listening, which OnDisable resets; without that each enabling would
    // add another pair.
    m_teamManager->OnTeamUpdated.Add(m_listening, [this] { Refresh(); });
    m_inboxManager->OnInboxUpdated.Add(m_listening, [this] { Refresh(); });
    // Catches up with whatever changed while nothing was listening.
    Refresh();
}

void Inbox::OnDisable() {
    m_listening.Reset();
}

void Inbox::Refresh() {
    if (!Exists()) return;
    // A player sees the list with a team, with unclaimed lives, or with both; only one who has
    // neither is shown the other area.
    const bool available = m_teamManager->HasTeam() || m_inboxManager->InboxMessageCount() > 0;
    m_unavailable->SetActive(!available);
    m_available->SetActive(available);
    if (!available) return;
    // Lives sent while the player was in a team are still theirs after leaving it.
    m_livesReceived->SetText(m_teamManager->HasTeam() ? "INBOX/received" : "INBOX/receivedNoTeam");
    m_livesReceived->SetArgument("max", m_metaGameParameters->Data().MaxInboxMessages);
    RebuildRows();
}

void Inbox::RebuildRows() {
    for (const Ref<SceneObject>& row : m_rows) {
        if (row) DestroyNow(row);
    }
    m_rows.clear();
    m_emptyInbox->SetActive(m_inboxManager->InboxMessages().empty());
    for (const InboxManager::InboxMessage& message : m_inboxManager->InboxMessages()) {
        // A claimed message can still be in the list while its operation waits, and must not be
        // offered again.
        if (m_inboxManager->IsConsumed(message)) continue;
        const Ref<InboxMessage> row = AddView(*m_sceneObjectFactory, m_rowTemplate, m_rowContainer.Get());
        // Numbered by rows built, so skipped messages leave no gaps: the first visible row is
        // Gift1.
        row->GetSceneObject()->SetName("Gift" + std::to_string(m_rows.size() + 1));
        row->Setup(message);
        // Leaves Claim as the only listener, so one press claims once.
        row->ClaimButton()->OnClick().ClearListeners();
        row->ClaimButton()->OnClick().Add(this, [this, row] { Claim(row); });
        row->GetSceneObject()->SetActive(true);
        m_rows.push_back(row->GetSceneObject());
    }
    m_livesReceived->SetArgument("count", static_cast<int>(m_rows.size()));
    // Decided again from the rows themselves: with two messages, both consumed, the check above
    // finds the list filled, yet no row was built.
    m_emptyInbox->SetActive(m_rows.empty());
}

void Inbox::Claim(const Ref<InboxMessage>& row) {
    EventManager::Send(Event_UIAudio_Button("select"));
    // Claims under way count as lives already held. With a maximum of 5, 3 lives and 1 claim make
    // 4 and there is room; 4 lives and 1 claim make 5 and the press is refused.
    if (m_lifeManager->GetLives() + m_claimsInFlight >= m_lifeManager->MaxLifeCount()) {
        PopupHost::ShowFloatingText(m_livesFull);
        return;
    }
    ++m_claimsInFlight;
    // Copied because RebuildRows destroys the row, after which it must not be read.
    const std::string id = row->Message().messageId;
    const auto result = m_clientOperationManager->Apply<ClientOperations::ConsumeInboxMessageOperation>(id);
    // Nothing but the counter has changed yet, so a refused operation leaves the message and its
    // row in place.
    if (result != ClientOperations::OperationResult::Succeed) {
        --m_claimsInFlight;
        return;
    }
    // The start position comes from the button, so this has to precede RebuildRows.
    FlyHeart(row->ClaimButton()->GetTransform()->Position());
    m_inboxManager->RemoveMessage(id);
    RebuildRows();
    // The life is the player's at once, so that closing the screen loses nothing; the counter shows it when the heart
    // lands. The consumed message waits in the queue until the server confirms it.
    m_claimsInFlight = std::max(0, m_claimsInFlight - 1);
    m_lifeManager->AddLives(1);
    // RemoveMessage raises no signal, so this tells the listeners, among them the inbox button
    // with its count.
    m_inboxManager->OnInboxUpdated();
}

void Inbox::FlyHeart(Vector3 from) const {
    const RewardItem life(ItemType::Currency, 1, LivesItem);
    // The heart hangs under the floating reward container, not under the row, so it outlives the
    // row.
    const Ref<RewardObjectFloater> heart = RewardObjectFloater::Spawn(
        m_heartFlier, PopupHost::FloatingRewardContainer()->GetTransform(), from, *m_sceneObjectFactory);
    // The flier's own heart stands in when the shop has no picture of lives.
    if (const Ref<Sprite> sprite = m_shopSpriteMapping->GetItemSprite(life)) heart->Setup(sprite, {});
    const Ref<RewardObjectFloaterTargeting> targeting = heart->GetComponent<RewardObjectFloaterTargeting>();
    // Set off before the life is added, so that the counter waits for it.
    if (targeting->Init(life.itemType, life.itemID, life.amount)) {
        targeting->Run({});
    } else {
        // With no target to fly to, the heart is removed. Claim adds the life regardless, so only
        // the animation is lost.
        Destroy(heart->GetSceneObject());
    }
}

} // namespace PaddockMeta
