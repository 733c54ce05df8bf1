/*
 * Shows the profile bar's badge following the player's avatar while the bar is active, standing
 * still while it is hidden, and catching up when it returns. The number of listeners on the
 * level's loading event tells whether the bar is subscribed.
 */
#include "backend/profile/BadgeSpriteMapping.h"
#include "backend/profile/FrameBadge.h"
#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/assets/GameEvent.h"
#include "economy/profile/PlayerProfile.h"
#include "engine/scene/AssetLibrary.h"
#include "programs/slingcart-drive/Finger.h"
#include "social/profile/ProfileBar.h"
#include "support/GameTest.h"

namespace {

using ProfileBarTest = GameTest;

// The bar follows the avatar, and hears the level's loading, only while it is shown; shown again, it catches up.
TEST_F(ProfileBarTest, FollowsTheProfileAndListensOnlyWhileShown) {
    Run("new-player\nto Hud\nwait-turn\nautoplay\nto StarChestPopup\nto-map\ntap SpeechBubbleTooltip\nseconds 1");
    const Ref<SceneObject> bar = Finger::FindShown("ProfileBar").front();
    const Ref<FrameBadge> badge = bar->GetComponent<FrameBadge>();
    const Ref<BadgeSpriteMapping> mapping = AssetLibrary::Load<BadgeSpriteMapping>("BadgeSpriteMapping");
    const Ref<GameEvent> loading = AssetLibrary::Load<GameEvent>("LoadCoreLevelEvent");
    const auto profile = Service<PaddockMeta::PlayerProfile>();
    // Taken while the bar is shown, so the bar's own listener is included and hiding it must lower
    // the count by one.
    const int listening = loading->ListenerCount();
    const auto shows = [&](int avatar) {
        return badge->CurrentBadge()->sprite == mapping->GetPlayerBadge(avatar)->sprite;
    };

    profile->SetPlayerAvatarIndex(3);
    EventManager::Send(SimpleEvent::PlayerProfileChanged);
    EXPECT_TRUE(shows(3));

    bar->SetActive(false);
    Run("frames 1");
    EXPECT_EQ(loading->ListenerCount(), listening - 1);
    profile->SetPlayerAvatarIndex(5);
    EventManager::Send(SimpleEvent::PlayerProfileChanged);
    // The profile already says 5, but the hidden bar did not act on the event and keeps the badge
    // of 3.
    EXPECT_TRUE(shows(3));

    // No event is sent this time, so the badge of 5 can only come from the bar being shown again.
    bar->SetActive(true);
    Run("frames 1");
    EXPECT_EQ(loading->ListenerCount(), listening);
    EXPECT_TRUE(shows(5));
}

} // namespace
