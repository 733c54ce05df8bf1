/*
 * Runs the feed's part of the map's action queue and says whether the play buttons wait for it.
 * Gifts come first, and the landing sequence starts once their check has reported back.
 */
#include "social/messages/PlayerCommAction.h"

#include "backend/messages/IPlayerCommController.h"
#include "core/events/assets/GameEventPayloads.h"
#include "economy/inventory/Inventory.h"
#include "engine/reflect/Describe.h"
#include "social/gifts/MessageBadge.h"

DESCRIBE(PlayerCommAction) {
    INJECTS(m_playerComm, m_inventory);
}

// A message that merely wants to open by itself does not lock the buttons; one whose record has
// forceOpen does, and so does a gift bundle still in the inventory.
bool PlayerCommAction::ShouldLockButtons() const {
    return m_playerComm->ForceSequence() || m_inventory->HasBundle(BundleSourceType::Gift);
}

Observable<> PlayerCommAction::Run() {
    return RunTask(TaskOf([this]() -> Routine {
        if (const Ref<MessageBadge> badge = MessageBadge::Current()) {
            bool done = false;
            badge->CheckMessages(CallbackData::Create({this, [&done] { done = true; }}));
            co_await Until([&done] { return done; });
        }
        co_await m_playerComm->LandingSequence();
    }));
}
