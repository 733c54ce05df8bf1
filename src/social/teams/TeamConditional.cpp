/*
 * Shows or hides all children together, since the three conditions must hold at once.
 */
#include "social/teams/TeamConditional.h"

#include "engine/scene/Transform.h"

DESCRIBE(TeamConditional) {
    FIELDS(ChatAvailable, OwnTeam, PlayerIsLeader);
}

void TeamConditional::UpdateContent() {
    const std::optional<Teams::Team>& team = Provider->Team();
    // A team counts as the player's own only when the local player is among its members; otherwise
    // both OwnTeam and PlayerIsLeader are checked against false.
    const Member* player = team ? team->LocalPlayer() : nullptr;
    const bool shown = ConditionCheck::Check(ChatAvailable, Provider->ChatEnabled()) &&
                       ConditionCheck::Check(OwnTeam, player != nullptr) &&
                       ConditionCheck::Check(PlayerIsLeader, player && player->role == Role::leader);
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        child->GetSceneObject()->SetActive(shown);
    }
}
