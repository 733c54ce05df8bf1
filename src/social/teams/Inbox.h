#pragma once

#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "social/teams/InboxManager.h"

class Button;
class ClientOperationManager;
class FrameBadge;
class LifeManager;
class LocalizedRichText;
class MetaGameParameters;
class SceneObject;
class SceneObjectFactory;
class ShopSpriteMapping;
class TeamManager;
class Transform;

namespace PaddockMeta {

// One life that a team mate sent, to claim.
class InboxMessage : public Behaviour {
    DESCRIBED(InboxMessage, Behaviour)

public:
    void Setup(const InboxManager::InboxMessage& message);
    const Ref<Button>& ClaimButton() const { return m_button; }
    const InboxManager::InboxMessage& Message() const { return m_message; }

private:
    Ref<LocalizedRichText> m_text;
    Ref<FrameBadge> m_badge;
    Ref<Button> m_button;
    InboxManager::InboxMessage m_message;
};

// The lives that team mates have sent, one row each, and a way to a team for a player who has none.
class Inbox : public Behaviour {
    DESCRIBED(Inbox, Behaviour)

public:
    void Refresh();
    const Ref<Button>& JoinTeamButton() const { return m_joinTeamButton; }
    const Ref<SceneObject>& UnavailableArea() const { return m_unavailable; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void RebuildRows();
    void Claim(const Ref<InboxMessage>& row);
    void FlyHeart(Vector3 from) const;

    Inject<InboxManager> m_inboxManager;
    Inject<TeamManager> m_teamManager;
    Inject<LifeManager> m_lifeManager;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<ClientOperationManager> m_clientOperationManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<ShopSpriteMapping> m_shopSpriteMapping;
    // What flies from a claimed row to the lives counter.
    Ref<SceneObject> m_heartFlier;
    Ref<SceneObject> m_unavailable;
    Ref<SceneObject> m_available;
    Ref<Transform> m_rowContainer;
    Ref<InboxMessage> m_rowTemplate;
    Ref<LocalizedRichText> m_livesReceived;
    Ref<SceneObject> m_emptyInbox;
    Ref<Button> m_joinTeamButton;
    std::string m_livesFull = "INBOX/livesFull";
    std::vector<Ref<SceneObject>> m_rows;
    int m_claimsInFlight = 0;
    Lifetime m_listening;
};

} // namespace PaddockMeta
