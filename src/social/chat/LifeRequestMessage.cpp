/*
 * Draws the chat row of one life request and sends a life when the player helps. Setup fills the
 * row and connects its buttons; OnHelp sends the life and, on success, flies the coins, credits
 * the inventory and has RewardGiver redraw the row from the team's current records. On a Failed
 * answer the row is set up again from m_request, which brings the help button back. The answer can
 * arrive after the row is gone, so its handler tests each reference it holds.
 */
#include "social/chat/LifeRequestMessage.h"

#include "backend/profile/FrameBadge.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "economy/floaters/RewardObjectFloaterTargeting.h"
#include "economy/inventory/Inventory.h"
#include "economy/rewards/Reward.h"
#include "economy/sprites/ShopSpriteMapping.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Markup.h"
#include "social/chat/ChatTabMessages.h"
#include "social/teams/TeamManager.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/FloatingRewardManager.h"
#include "ui/popups/PopupHost.h"

// The leader icon is optional, so code that uses it has to test it first, as
// LifeRequestMessage::Setup does.
DESCRIBE(PaddockMeta::Message) {
    FIELDS(m_badge);
    OPTIONAL_FIELDS(m_leaderIcon);
    STATE(ID);
}

// Setup divides by MaxHelps, so the value set here has to be above zero.
DESCRIBE(PaddockMeta::LifeRequestMessage) {
    FIELDS(m_message, m_counter, m_progressFill, m_helpButton, m_disabledHelpButton, m_alreadyHelped, m_needToBeOnline,
           MaxHelps, m_coinFlier);
    INJECTS(m_teamManager, m_inventory, m_metaGameParameters, m_shopSpriteMapping, m_sceneObjectFactory);
}

namespace PaddockMeta {

// Without a request the row is only drawn as full, with MaxHelps for both numbers; m_request, ID
// and the buttons stay as they were. RewardGiver calls it this way when the request is no longer
// among the team's.
void LifeRequestMessage::Setup(const Ref<ChatTabMessages>& list, const std::optional<LifeRequest>& request) {
    if (!request) {
        m_progressFill->SetFillAmount(1);
        m_counter->SetArgument("count", MaxHelps);
        m_counter->SetArgument("max", MaxHelps);
        return;
    }
    const auto& team = m_teamManager->OwnTeam();
    // The member's current name and avatar win; for an asker who is not in the team, the request's
    // own copy is used.
    const Member* asker = team ? team->FindMember(request->playerTag) : nullptr;
    const std::string name = asker ? asker->name : request->nick;
    const int avatar = asker ? asker->avatar : request->avatar;
    const std::optional<std::string> ownTag = m_teamManager->OwnTag();
    const bool own = ownTag == request->playerTag;
    const bool helped = ownTag && request->HasHelped(*ownTag);
    const int helps = static_cast<int>(request->senderTags.size());

    // The argument may be m_request itself, as when OnHelp restores the row, so m_request must not
    // be cleared before this point.
    m_request = request;
    m_chatTabMessages = list;
    ID = request->requestId;
    m_message->SetArgument("name", Markup::Isolate(name));
    // Capped at 1 if more have helped than needed: with MaxHelps at 5, two helpers fill 0.4 and
    // six fill 1. Without the casts, 2 / 5 would be 0.
    m_progressFill->SetFillAmount(std::min(1.0f, static_cast<float>(helps) / static_cast<float>(MaxHelps)));
    m_counter->SetArgument("count", helps);
    m_counter->SetArgument("max", MaxHelps);
    if (m_leaderIcon) m_leaderIcon->SetActive(asker && asker->role == Role::leader);
    m_badge->SetPlayerBadge(avatar);

    m_disabledHelpButton->GetSceneObject()->SetActive(helped && !own);
    m_helpButton->GetSceneObject()->SetActive(!helped && !own);
    // A row can be set up more than once, and without clearing first one click would run the
    // handler several times.
    m_helpButton->OnClick().ClearListeners();
    m_helpButton->OnClick().Add(this, &LifeRequestMessage::OnHelp);
    m_disabledHelpButton->OnClick().ClearListeners();
    m_disabledHelpButton->OnClick().Add(this, &LifeRequestMessage::OnDisabledHelp);
}

void LifeRequestMessage::OnHelp() {
    EventManager::Send(Event_UIAudio_Button("select"));
    // The buttons swap before the answer comes, so a second click cannot send another life in the
    // meantime.
    m_helpButton->GetSceneObject()->SetActive(false);
    m_disabledHelpButton->GetSceneObject()->SetActive(true);
    const Ref<LifeRequestMessage> self = this;
    const Ref<Inventory> inventory = m_inventory;
    const int reward = m_metaGameParameters->Data().teamLivesDonateReward;
    m_teamManager->SendLives(
        m_request->requestId,
        {Owner::Run(), [self, inventory, reward](TeamManager::Response response) {
             if (response.Success()) {
                 Inventory::SendCurrencyGainAnalytics(1, 0, Inventory::CurrencyHardCoin, "heart_gift", {}, {});
                 if (self && reward >= 1) self->FlyCoins(reward);
                 // The coins are the player's whether or not the row is still there, or they ever land.
                 if (reward >= 1 && inventory) {
                     inventory->AddItem(ItemType::Currency, Inventory::CurrencyHardCoin, reward);
                 }
                 if (self) self->RewardGiver();
             } else if (response.result == TeamRequest::Status::Failed && self && self->m_chatTabMessages) {
                 PopupHost::ShowFloatingText(self->m_needToBeOnline);
                 // Nothing went out: the row offers the life again rather than saying it was sent.
                 self->Setup(self->m_chatTabMessages, self->m_request);
             }
         }});
}

// Takes the request afresh from the team, since m_request is the copy from before the life was
// sent.
void LifeRequestMessage::RewardGiver() {
    const auto& team = m_teamManager->OwnTeam();
    std::optional<LifeRequest> updated;
    if (team) {
        for (const LifeRequest& request : team->livesRequests) {
            if (request.requestId == m_request->requestId) updated = request;
        }
    }
    Setup(m_chatTabMessages, updated);
}

// Only shows the coins; OnHelp credits them separately, so nothing is lost if the flight does not
// start.
void LifeRequestMessage::FlyCoins(int reward) const {
    const Ref<RewardObjectFloater> coins =
        RewardObjectFloater::Spawn(m_coinFlier, PopupHost::FloatingRewardContainer()->GetTransform(),
                                   m_helpButton->GetTransform()->Position(), *m_sceneObjectFactory);
    const RewardItem item(ItemType::Currency, reward, Inventory::CurrencyHardCoin);
    // A single coin flies without a number.
    coins->Setup(m_shopSpriteMapping->GetItemSprite(item), reward == 1 ? std::string() : ToText(reward));
    const Ref<RewardObjectFloaterTargeting> targeting = coins->GetComponent<RewardObjectFloaterTargeting>();
    if (targeting->Init(item.itemType, item.itemID, item.amount)) {
        targeting->Run({});
    } else {
        Destroy(coins->GetSceneObject());
    }
}

// Answers only for a request of another current member of the player's team; otherwise there is
// neither text nor sound.
void LifeRequestMessage::OnDisabledHelp() {
    const auto& team = m_teamManager->OwnTeam();
    if (!m_request || !team || !team->FindMember(m_request->playerTag) ||
        m_teamManager->OwnTag() == m_request->playerTag) {
        return;
    }
    PopupHost::ShowFloatingText(m_alreadyHelped);
    EventManager::Send(Event_UIAudio_Button("select"));
}

} // namespace PaddockMeta
