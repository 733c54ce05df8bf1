/*
 * Checks how event tokens are spread over a level's blocks, collected with them and hashed.
 * OpenWithTokens sends the distributor's configuration, restarts, and hooks into the next level
 * load to bind both spawners and the distributor in that level's container. The tests then read
 * the distributor and spawners back as services of the opened level.
 */
#include "level/flow/GameManager.h"
#include "level/flow/tokens/CollectableLevelSpawner.h"
#include "level/flow/tokens/CollectableToken.h"
#include "level/flow/tokens/CollectableTokenTargetComponent.h"
#include "level/flow/tokens/ICollectionEventManager.h"
#include "level/flow/tokens/TokenDistributor.h"
#include "meta/events/collection/BonfireEventManager.h"
#include "meta/events/shop/ShopEventManager.h"
#include "support/LevelTest.h"

#include "core/events/EventManager.h"
#include "core/events/records/GoalEvents.h"
#include "core/events/records/LevelEvents.h"
#include "engine/scene/Transform.h"

namespace {

class TokenTest : public LevelTest {
protected:
    // As for a player who takes part in both events.
    int OpenWithTokens(const std::string& config) {
        // The configuration goes to the server before the restart, so the game comes up with it.
        Run("server live-events off\nserver config GameParameterData.TokenDistributorConfig " + config +
            "\nrestart\nmap-at 7");
        // First() ends the subscription after one load. Without it a second call in the same test
        // would have two handlers binding into the same container. It must be set up before Open,
        // which raises the event.
        EventManager::AsObservable<Event_OnBeforeLevelLoaded>().First().Subscribe(m_listening, [] {
            Container& level = Container::Current();
            level.Bind<BonfireLevelSpawner>().FromAsset();
            level.Bind<ShopEventLevelSpawner>().FromAsset();
            // Each spawner reaches its own event, as the level's installer binds them.
            level.Bind<ICollectionEventManager>()
                .SelfOnly()
                .FromResolve<BonfireEventManager>()
                .OnlyInto<BonfireLevelSpawner>();
            level.Bind<ICollectionEventManager>()
                .SelfOnly()
                .FromResolve<ShopEventManager>()
                .OnlyInto<ShopEventLevelSpawner>();
            // Comes last because the distributor is resolved and started right here, when the
            // spawners and their event managers must already be bound.
            level.Bind<TokenDistributor>();
            level.Resolve<TokenDistributor>()->OnContextStart();
        });
        Open("booster-yard");
        return Service<TokenDistributor>()->TotalTokenSpawned();
    }

    SubscriptionBag m_listening;
};

TEST_F(TokenTest, TokensSitOnBlocksAndAreCollectedWithThem) {
    ASSERT_EQ(OpenWithTokens(R"({"minTokens":4,"maxTokens":5,"minMultiplier":0,"maxMultiplier":0})"), 4);
    const std::vector<Ref<CollectableToken>> tokens = All<CollectableToken>();
    ASSERT_EQ(tokens.size(), 4);
    Picture("tokens");

    std::map<std::string, int> collected;
    EventManager::Connect<Event_CollectableTokenCollected>(
        m_listening, [&collected](const auto& token) { ++collected[token.eventType]; });
    // What gets broken is the block that carries the token, found through the token's parents, and
    // not the token itself.
    for (const Ref<CollectableToken>& token : tokens) {
        Break(token->GetComponentInParent<CollectableTokenTargetComponent>());
    }
    RunSeconds(0.3);
    Picture("tokens-collected");
    // Four tokens over two events come out as two for each.
    EXPECT_EQ(collected, (std::map<std::string, int>{{"Bonfire", 2}, {"Shop", 2}}));
}

TEST_F(TokenTest, AFaultyConfigurationStillLoadsTheLevel) {
    EXPECT_EQ(OpenWithTokens("null"), 0);
    // With the limits reversed the minimum wins: 3 tokens, though the maximum says 1.
    EXPECT_EQ(OpenWithTokens(R"({"minTokens":3,"maxTokens":1,"minMultiplier":0,"maxMultiplier":0})"), 3);
}

// The events' share of the seed is the product of their hashes, and nothing at all without an event.
TEST_F(TokenTest, TheEventsHashIsTheProductOfTheirsAndNoneWithoutEvents) {
    // Opened directly, without the bindings of OpenWithTokens, so the distributor created next has
    // no event to multiply.
    Open("one-move");
    EXPECT_EQ(Container::Current().Create<TokenDistributor>()->GetEventHash(), 0u);
    OpenWithTokens(R"({"minTokens":4,"maxTokens":5,"minMultiplier":0,"maxMultiplier":0})");
    // Unsigned 32-bit values make the product wrap around instead of overflowing: 65536 * 65536
    // gives 0. The distributor's hash has to wrap in the same way to match.
    const auto bonfire = static_cast<uint32_t>(Service<BonfireLevelSpawner>()->GetHash());
    const auto shop = static_cast<uint32_t>(Service<ShopEventLevelSpawner>()->GetHash());
    EXPECT_EQ(Service<TokenDistributor>()->GetEventHash(), bonfire * shop);
}

} // namespace
