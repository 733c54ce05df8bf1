#include "server/game/OperationRunner.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "engine/base/Format.h"
#include "engine/reflect/Serialize.h"
#include "server/game/Brewery.h"
#include "server/game/GameConfig.h"
#include "server/game/LiveEvents.h"
#include "server/game/PlayerRecord.h"
#include "server/game/RaceDesk.h"
#include "server/game/SltEvents.h"
#include "server/game/TeamVsTeamRounds.h"

namespace Server {
namespace {

// Far beyond anything that play produces, and far below what would overflow a count.
constexpr int LargestAmount = 1'000'000;
constexpr int PowerUpsInUnlockGift = 3;

// Accepted, and changing nothing kept here: the rounds of a team event are paid when the server concludes them, a
// cheat's reset is the game's own, and the server drops expired messages itself. A cheat that hands out items is no
// operation at all: the testers set a player's items through the server's controls.
const std::set<std::string> OperationsOfIdleFeatures = {
    "TeamEventReward",
    "CheatResetSinglePlayerEvent",
    "ClaimInboxRewards",
};

constexpr std::int64_t MillisecondsPerMinute = 60'000;
// How long a player may look at a video-ad chest before watching its ad.
constexpr std::int64_t ChestLookingTime = 5 * MillisecondsPerMinute;

// What the user values may hold.
constexpr std::size_t MostUserValues = 50;
constexpr std::size_t LongestUserKey = 64;
constexpr std::size_t LongestUserValue = 4096;

// Event levels won together, as the game sends them after a spell without an answer, each within the time that could
// have played it since the last: more of them would need longer.
constexpr std::int64_t EventLevelsAtOnce = 10;

// What a report of another player may hold.
constexpr std::size_t LongestReportText = 1000;
constexpr std::size_t MostReportReasons = 16;

struct Refused {
    OperationError error;
};

void Require(bool condition, OperationError::ErrorCode code, std::string message) {
    if (!condition) throw Refused{{code, std::move(message)}};
}

void Refuse(const std::optional<std::string>& refusal) {
    if (refusal) throw Refused{{OperationError::ConfigError, *refusal}};
}

int AmountOf(const Json& value) {
    const int amount = value.AsInt();
    Require(amount >= 0 && amount <= LargestAmount, OperationError::InternalError, "An amount is out of range");
    return amount;
}

InventoryItemStacked ItemOf(const Json& operation, int amount) {
    return {FromJson<ItemType>(operation.At("itemType")), amount, operation.At("itemId").AsString()};
}

int CoinsOf(const PlayerRecord& player, const char* kind = ItemIds::CurrencyHardCoin) {
    return player.economy.inventory.CountOf(ItemType::Currency, kind);
}

} // namespace

// What undoes one operation, at the cost of what an operation can change rather than of the whole record: a player
// who never opens the sun chests may hold a thousand bundles, full user values come to 200 KB, and a batch may hold a
// thousand operations. The rest of the record is copied. Of the bundles only the count is kept, as an operation adds
// bundles at the end and takes none away but for the one that a claim names, which the claim keeps aside itself; and
// the user values are kept aside by the only operations that change them.
class OperationRunner::Checkpoint {
public:
    explicit Checkpoint(PlayerRecord& player) {
        std::vector<InventoryItemBundle> bundles = std::exchange(player.economy.inventory.bundles, {});
        OrderedMap<std::string, std::string> userValues = std::exchange(player.userData, {});
        m_rest = player;
        player.economy.inventory.bundles = std::move(bundles);
        player.userData = std::move(userValues);
        m_bundleCount = player.economy.inventory.bundles.size();
    }

    int Coins() const { return CoinsOf(m_rest); }

    void Restore(PlayerRecord& player, std::optional<ClaimedBundle> claimed,
                 std::optional<OrderedMap<std::string, std::string>> userValuesBefore) const {
        std::vector<InventoryItemBundle> bundles = std::move(player.economy.inventory.bundles);
        bundles.resize(m_bundleCount - (claimed ? 1 : 0));
        if (claimed)
            bundles.insert(bundles.begin() + static_cast<std::ptrdiff_t>(claimed->index), std::move(claimed->bundle));
        OrderedMap<std::string, std::string> userValues =
            userValuesBefore ? std::move(*userValuesBefore) : std::move(player.userData);
        player = m_rest;
        player.economy.inventory.bundles = std::move(bundles);
        player.userData = std::move(userValues);
    }

private:
    PlayerRecord m_rest;
    std::size_t m_bundleCount = 0;
};

OperationRunner::OperationRunner(PlayerRecord& player, const GameConfig& config,
                                 std::vector<SeasonalOfferEvent> seasonalOffers, const LiveEvents& liveEvents,
                                 std::int64_t now)
    : m_player(player),
      m_config(config),
      m_seasonalOffers(std::move(seasonalOffers)),
      m_liveEvents(liveEvents),
      m_now(now) {}

std::optional<OperationError> OperationRunner::Run(const Json& operations, const std::string& device) {
    // By id, and of one id by the device that numbered it.
    std::map<std::pair<int, std::string>, const Json*> byId;
    for (const Json& operation : operations.Items()) {
        byId.emplace(std::pair{operation.At("id").AsInt(), DeviceOf(operation, device)}, &operation);
    }

    m_player.HearFrom(device);
    std::optional<OperationError> firstRefusal;
    for (const auto& [key, operation] : byId) {
        const auto& [id, numberedBy] = key;
        m_player.HearFrom(numberedBy);
        if (id <= m_player.LastOperationIdOf(numberedBy)) continue;
        m_player.LastOperationIdOf(numberedBy) = id;

        const Checkpoint before(m_player);
        m_claimed.reset();
        m_userValuesBefore.reset();
        const auto refuse = [&](OperationError error) {
            before.Restore(m_player, std::exchange(m_claimed, std::nullopt),
                           std::exchange(m_userValuesBefore, std::nullopt));
            if (!firstRefusal) firstRefusal = std::move(error);
        };
        try {
            Apply(*operation);
            SpendPaidCoinsFirst(before.Coins() - CoinsOf(m_player));
        } catch (const Refused& refused) {
            refuse(refused.error);
        } catch (const JsonError& error) {
            // Failing the request would leave the operation at the head of the client's queue for good.
            refuse({OperationError::InternalError, error.what()});
        }
    }
    return firstRefusal;
}

// An operation names the device that numbered it, or none when an older game numbered it; one that says nothing of it
// is of the device that sends it.
std::string OperationRunner::DeviceOf(const Json& operation, const std::string& sender) {
    const Json& device = operation["device"];
    return device.IsString() ? device.AsString() : sender;
}

int OperationRunner::LastOperationIdFor(const Json& operations, const std::string& device) const {
    int last = m_player.LastOperationIdOf(device);
    for (const Json& operation : operations.Items()) {
        last = std::max(last, m_player.LastOperationIdOf(DeviceOf(operation, device)));
    }
    return last;
}

void OperationRunner::Apply(const Json& operation) {
    static const std::map<std::string, void (OperationRunner::*)(const Json&)> rules = {
        {"InventoryDeposit", &OperationRunner::Deposit},
        {"InventoryWithdraw", &OperationRunner::Withdraw},
        {"InventoryPurchase", &OperationRunner::Purchase},
        {"InventoryRefund", &OperationRunner::Refund},
        {"ClaimBundle", &OperationRunner::ClaimBundle},
        {"SetUserValue", &OperationRunner::SetUserValues},
        {"DeleteUserValue", &OperationRunner::DeleteUserValues},
        {"SagaLevel", &OperationRunner::CompleteSagaLevel},
        {"EndGameLevel", &OperationRunner::CompleteEndGameLevel},
        {"JoinSltEvent", &OperationRunner::JoinSltEvent},
        {"SltLevel", &OperationRunner::CompleteSltLevel},
        {"VideoReward", &OperationRunner::GrantVideoReward},
        {"OneTimeReward", &OperationRunner::GrantOneTimeReward},
        {"ClaimBrewerReward", &OperationRunner::ClaimBrew},
        {"ClaimFreeShopProduct", &OperationRunner::ClaimFreeProduct},
        {"SeasonalOfferTier", &OperationRunner::RecordSeasonalTier},
        {"JoinRaceEvent", &OperationRunner::JoinRace},
        {"RaceEventTierStart", &OperationRunner::StartRaceTier},
        {"RaceEventTierConclude", &OperationRunner::ConcludeRaceTier},
        {"JoinTeamVsTeamEvent", &OperationRunner::JoinTeamVsTeam},
        {"SetTeam", &OperationRunner::SetTeam},
        {"TeamEventRoundConclude", &OperationRunner::ConcludeTeamRound},
        {"ConsumeInboxMessage", &OperationRunner::ConsumeInboxMessage},
        {"JoinEndGameEvent", &OperationRunner::JoinEndGameEvent},
        {"CompleteEvent", &OperationRunner::CompleteEvents},
        {"EventRewardPurchase", &OperationRunner::PurchaseEventReward},
        {"ReportPlayer", &OperationRunner::ReportPlayer},
    };
    const std::string& type = operation.At("type").AsString();
    if (const auto rule = rules.find(type); rule != rules.end()) return (this->*rule->second)(operation);
    Require(OperationsOfIdleFeatures.contains(type), OperationError::UnknownOperation, "Unknown operation");
}

void OperationRunner::ReportPlayer(const Json& operation) {
    const std::string& reported = operation.At("reportedPlayerId").AsString();
    const std::string& comments = operation["comments"].AsString();
    const Json& reasons = operation["reasons"];
    Require(!reported.empty() && reported.size() <= LongestReportText && comments.size() <= LongestReportText,
            OperationError::InternalError, "A report's player or comment is out of bounds");
    Require(reasons.Items().size() <= MostReportReasons, OperationError::InternalError, "Too many reasons");
    for (const Json& reason : reasons.Items()) {
        Require(reason.AsString().size() <= LongestReportText, OperationError::InternalError, "A reason too long");
    }
    m_reports.push_back(Json::Object({{"reportedPlayerId", reported}, {"reasons", reasons}, {"comments", comments}}));
}

// All that the game deposits itself is the extra bird that the pre-level popup gives for free, one at a time: on every
// try of the level that unlocks it, and once later to a player who never had it. Everything else that a player gains
// comes from the server's own bundles.
void OperationRunner::Deposit(const Json& operation) {
    const InventoryItemStacked item = ItemOf(operation, AmountOf(operation.At("amount")));
    const auto& bird = m_config.extraBird;
    Require(bird && bird->Enabled && item.Is(ItemType::PreLevelBooster, ItemIds::PreLevelExtraBird) && item.count == 1,
            OperationError::ConfigError, "Only a free extra bird is deposited");
    Require(m_player.economy.inventory.CountOf(ItemType::PreLevelBooster, ItemIds::PreLevelExtraBird) == 0,
            OperationError::ConfigError, "An extra bird is held already");
    const int level = m_player.economy.inventory.SagaLevel();
    Require(level == bird->UnlockLevel || (level > bird->UnlockLevel && m_player.GrantOnce("free-extra-bird")),
            OperationError::ConfigError, "The extra bird is not free");
    m_player.economy.Deposit(item, TimeOf(operation));
    ++m_player.freeExtraBirds;
}

// A bird spent is taken from the free ones first, so that what is left to refund is never more than was paid for. The
// saga's level is no one's to spend: taken back, it would let the same levels be won again and again. Nor is the
// experience, which would let the same coins of the sun bar be reached again and again.
void OperationRunner::Withdraw(const Json& operation) {
    const InventoryItemStacked item = ItemOf(operation, AmountOf(operation.At("amount")));
    Require(!item.Is(ItemType::Progress, ItemIds::SagaLevel), OperationError::ConfigError, "The saga is not spent");
    Require(!item.Is(ItemType::Progress, ItemIds::PlayerXP), OperationError::ConfigError, "Experience is not spent");
    Require(m_player.economy.Withdraw(item), OperationError::InventoryAmountTooSmall, "Too few are held");
    if (item.Is(ItemType::PreLevelBooster, ItemIds::PreLevelExtraBird)) {
        m_player.freeExtraBirds = std::max(0, m_player.freeExtraBirds - item.count);
    }
}

void OperationRunner::Purchase(const Json& operation) {
    const auto* product = m_config.parameters.GetIngameProduct(operation.At("productId").AsString());
    Require(product, OperationError::ConfigError, "Unknown product");
    Require(m_player.economy.Purchase(*product, TimeOf(operation)), OperationError::InventoryAmountTooSmall,
            "The product is too dear");
}

// The item goes back for the price of the product that sells one of it.
void OperationRunner::Refund(const Json& operation) {
    const InventoryItemStacked item = ItemOf(operation, 1);
    const auto& products = m_config.parameters.ingameProducts;
    const auto product = std::ranges::find_if(products, [&item](const auto& candidate) {
        return item.Is(candidate.itemType, candidate.itemID) && candidate.amount == 1;
    });
    Require(product != products.end(), OperationError::ConfigError, "The item is not sold singly");
    // At its unlock level the extra bird is always free, so one held there was never paid for.
    const auto& bird = m_config.extraBird;
    const bool isExtraBird = item.Is(ItemType::PreLevelBooster, ItemIds::PreLevelExtraBird);
    Require(!isExtraBird || !bird || m_player.economy.inventory.SagaLevel() != bird->UnlockLevel,
            OperationError::ConfigError, "A free extra bird is not refunded");
    // Nor is the one given once later, to a player who never had one.
    Require(!isExtraBird || m_player.economy.inventory.CountOf(ItemType::PreLevelBooster, ItemIds::PreLevelExtraBird) >
                                m_player.freeExtraBirds,
            OperationError::ConfigError, "A free extra bird is not refunded");
    Require(m_player.economy.Withdraw(item), OperationError::InventoryAmountTooSmall, "The item is not held");
    m_player.economy.Deposit({product->costItemType, product->costAmount, product->costItemID}, m_now);
}

// The claim takes the first bundle of that id, which is kept aside in case the operation is refused after all.
void OperationRunner::ClaimBundle(const Json& operation) {
    const std::string& id = operation.At("bundleId").AsString();
    const std::vector<InventoryItemBundle>& bundles = m_player.economy.inventory.bundles;
    const auto found = std::ranges::find(bundles, id, &InventoryItemBundle::Id);
    Require(found != bundles.end(), OperationError::InventoryBundleNotFound, "No such bundle");
    ClaimedBundle claimed{static_cast<std::size_t>(found - bundles.begin()), *found};
    bool opened = false;
    m_player.OpenBundles([&] { opened = m_player.economy.Claim(id, TimeOf(operation), m_config.Tuning()); });
    Require(opened, OperationError::InventoryBundleNotFound, "No such bundle");
    m_claimed = std::move(claimed);
}

// The game keeps a few small facts there (the end of unlimited lives, the chat's block list, the win streak), and the
// whole of it goes out with every state, so it stays small.
void OperationRunner::SetUserValues(const Json& operation) {
    m_userValuesBefore = m_player.userData;
    for (const auto& [key, value] : operation["data"].Members()) {
        Require(key.size() <= LongestUserKey && value.AsString().size() <= LongestUserValue,
                OperationError::InternalError, "A user value is too long");
        m_player.userData.Set(key, value.AsString());
        // At once: each key is looked for among those set before it, and an operation may hold a great many.
        Require(m_player.userData.size() <= MostUserValues, OperationError::InternalError, "Too many user values");
    }
    // What the player's values held already stays theirs, however full the server is.
    if (m_userValueRoom) {
        const std::int64_t bytes = BytesOf(m_player.userData);
        Require(bytes <= std::max({*m_userValueRoom, UserValueBytesAlwaysKept, BytesOf(*m_userValuesBefore)}),
                OperationError::InternalError, "The server keeps no more user values");
    }
}

std::int64_t OperationRunner::BytesOf(const OrderedMap<std::string, std::string>& userValues) {
    std::int64_t bytes = 0;
    for (const auto& [key, value] : userValues) {
        bytes += static_cast<std::int64_t>(key.size() + value.size());
    }
    return bytes;
}

void OperationRunner::DeleteUserValues(const Json& operation) {
    m_userValuesBefore = m_player.userData;
    for (const Json& key : operation["keys"].Items()) {
        m_player.userData.Remove(key.AsString());
    }
}

// Only the level to be played next moves the saga on, and none after the saga's last; one below it is a replay, which
// the rules let earn nothing: no experience, no event's tokens, and no race's level.
void OperationRunner::CompleteSagaLevel(const Json& operation) {
    const int level = AmountOf(operation.At("level"));
    const bool known = m_saga && !m_saga->empty();
    Require(!known || level <= std::ssize(*m_saga), OperationError::ConfigError, "The saga has no such level");
    Require(level <= m_player.economy.inventory.SagaLevel(), OperationError::ConfigError, "The level is not yet open");
    const auto difficulty =
        known && level >= 1 ? std::optional((*m_saga)[static_cast<std::size_t>(level - 1)]) : std::nullopt;
    if (!m_player.economy.CompleteSagaLevel(level, XpOf(operation, difficulty), m_config.Tuning())) return;
    GrantUnlockedPowerUps(level);
    Refuse(m_liveEvents.RecordLevel(m_player, operation["eventScores"], m_config.tokens, level, m_now));
    if (m_races) m_races->OnLevelWon(m_player, m_now);
    TallyTeamTokens(operation);
}

// The experience of an event's level, and the tokens that it brought.
void OperationRunner::CompleteEventLevel(const Json& operation, std::optional<LevelDifficultyTag> difficulty) {
    m_player.economy.GainXp(XpOf(operation, difficulty), m_config.Tuning());
    Refuse(m_liveEvents.RecordLevel(m_player, operation["eventScores"], m_config.tokens,
                                    m_player.economy.inventory.SagaLevel(), m_now));
    if (m_races) m_races->OnLevelWon(m_player, m_now);
    TallyTeamTokens(operation);
}

// A lost level earns nothing, and counts for nothing. A won one is the level that the player was given, with the
// experience of the saga's levels that the game may have drawn for it. One that names no event was won after its
// challenge ended: it earns what a won level earns, and no point.
void OperationRunner::CompleteEndGameLevel(const Json& operation) {
    if (operation["result"].StringOr("Success") != "Success") return;
    const std::string& eventId = operation.At("eventId").AsString();
    if (eventId.empty()) {
        Refuse(m_liveEvents.RecordEndGameLevelAfterItsEnd(m_player));
        PaceEventLevel();
        return CompleteEventLevel(operation, std::nullopt);
    }
    const std::optional<int> drawnFrom = m_liveEvents.NextEndGameDifficulty(m_player, eventId);
    Refuse(m_liveEvents.RecordEndGameLevel(m_player, eventId, operation["levelIndex"].IntOr(-1), m_now));
    PaceEventLevel();
    const auto* pools = m_challengePools;
    if (!drawnFrom || !pools || *drawnFrom < 0 || *drawnFrom >= std::ssize(*pools) ||
        (*pools)[static_cast<std::size_t>(*drawnFrom)].empty()) {
        return CompleteEventLevel(operation, std::nullopt);
    }
    const std::vector<LevelDifficultyTag>& possible = (*pools)[static_cast<std::size_t>(*drawnFrom)];
    const auto hardest = std::ranges::max(possible, {}, [this](LevelDifficultyTag tag) { return MostXpOf(tag); });
    CompleteEventLevel(operation, hardest);
}

void OperationRunner::JoinEndGameEvent(const Json&) {
    Refuse(m_liveEvents.JoinEndGame(m_player, m_now));
}

void OperationRunner::CompleteEvents(const Json&) {
    m_liveEvents.Complete(m_player, m_now);
}

void OperationRunner::PurchaseEventReward(const Json& operation) {
    Refuse(m_liveEvents.Purchase(m_player, operation.At("eventId").AsString(), operation.At("rewardIndex").AsInt(),
                                 m_now));
}

void OperationRunner::JoinRace(const Json& operation) {
    RunRaceStep(&RaceDesk::Join, operation);
}

void OperationRunner::StartRaceTier(const Json& operation) {
    RunRaceStep(&RaceDesk::StartTier, operation);
}

void OperationRunner::ConcludeRaceTier(const Json& operation) {
    RunRaceStep(&RaceDesk::ConcludeTier, operation);
}

void OperationRunner::RunRaceStep(RaceStep step, const Json& operation) {
    Require(m_races, OperationError::ConfigError, "No race is run here");
    const std::string refusal = (m_races->*step)(m_player, operation.At("eventId").AsString(), m_now);
    Require(refusal.empty(), OperationError::ConfigError, refusal);
}

void OperationRunner::JoinSltEvent(const Json& operation) {
    Require(SltEvents::Join(m_player, m_config, operation.At("eventId").AsString(), m_now), OperationError::ConfigError,
            "The SLT event cannot be joined");
}

// A lost level earns nothing, and counts for nothing.
void OperationRunner::CompleteSltLevel(const Json& operation) {
    if (operation["result"].StringOr("Success") != "Success") {
        return SltEvents::LoseLevel(m_player, operation["eventId"].StringOr(""));
    }
    Require(
        SltEvents::CompleteLevel(m_player, m_config, operation.At("eventId").AsString(), operation.At("level").AsInt()),
        OperationError::ConfigError, "Not the SLT level to win");
    PaceEventLevel();
    // The game plays the return trip's levels as of no difficulty.
    CompleteEventLevel(operation, LevelDifficultyTag::Normal);
}

// A chest's reward comes only for an ad of its placement that this player was served and watched, and no more often
// than the chest is offered: after the shortest of its pauses, less the while that a player may look at the chest
// before watching.
void OperationRunner::GrantVideoReward(const Json& operation) {
    const std::string& chest = operation.At("chestType").AsString();
    const int index = operation.At("rewardIndex").AsInt();
    Require(chest == "WIN_CHEST" || chest == "LOSE_CHEST", OperationError::ConfigError, "Unknown chest");
    const bool isWin = chest == "WIN_CHEST";
    const RewardBucket* bucket = RewardRules::BucketAt(
        isWin ? m_config.rewards.LevelWinVideoAdChestRewards : m_config.rewards.LevelLossVideoAdChestRewards, index);
    Require(bucket && !bucket->items.empty(), OperationError::ConfigError, "No such reward");

    const auto& chests = m_config.videoAdChests;
    const VideoAdChestParametersBase* parameters = nullptr;
    if (chests && isWin && chests->winVideoAdChestParams) parameters = &*chests->winVideoAdChestParams;
    if (chests && !isWin && chests->loseVideoAdChestParams) parameters = &*chests->loseVideoAdChestParams;
    Require(parameters && parameters->enabled && m_player.economy.inventory.SagaLevel() >= chests->minimumSagaLevel,
            OperationError::ConfigError, "The chest is not offered");
    const std::int64_t pause = parameters->minCooldown * MillisecondsPerMinute - ChestLookingTime;
    const std::int64_t* last = m_player.videoChestTimes.Find(chest);
    Require(!last || m_now - *last >= pause, OperationError::ConfigError, "The chest is not offered again yet");
    const std::string& placement = isWin ? m_config.winChestPlacement : m_config.loseChestPlacement;
    Require(m_spendWatchedAd && !placement.empty() && m_spendWatchedAd(placement), OperationError::ConfigError,
            "No ad of the chest was watched");

    m_player.videoChestTimes.Set(chest, m_now);
    m_player.economy.inventory.AddBundle(
        {Format("{0}_{1}", chest, index), BundleSourceType::VideoAdReward, "ad_chest", {}, bucket->items});
}

void OperationRunner::GrantOneTimeReward(const Json& operation) {
    const std::string& kind = operation.At("rewardType").AsString();
    const RewardBucket* bucket = RewardRules::BucketAt(m_config.rewards.FacebookRewards, 0);
    Require(kind == "FacebookLike" && bucket, OperationError::ConfigError, "No such reward");

    const std::string bundleId = "onetimereward-" + kind;
    Require(m_player.GrantOnce(bundleId), OperationError::OperationAlreadyProcessed, "The reward has been had");
    m_player.economy.inventory.AddBundle({bundleId, BundleSourceType::OneTimeReward, kind, {}, bucket->items});
}

// The client adds the life itself once the heart has flown in.
void OperationRunner::ConsumeInboxMessage(const Json& operation) {
    const std::string& id = operation.At("messageId").AsString();
    Require(std::erase_if(m_player.inbox, [&id](const auto& message) { return message.messageId == id; }) > 0,
            OperationError::InventoryBundleNotFound, "No such inbox message");
}

void OperationRunner::ClaimBrew(const Json& operation) {
    Brewery::Claim(m_player, operation.At("rewardId").AsString(), m_config.brewer, m_now);
}

// Only the tier that is on sale. A player whose first try was lost may well ask twice, which is no error.
void OperationRunner::ClaimFreeProduct(const Json& operation) {
    const std::string& productId = operation.At("productId").AsString();
    for (const SeasonalOfferEvent& offer : m_seasonalOffers) {
        const int index = m_player.seasonalTiers.GetOr(offer.EventId, -1) + 1;
        const SubOffer* tier = offer.TierAt(index);
        if (!tier || !tier->IsFree || tier->IapId != productId) continue;
        if (m_player.GrantOnce(Format("{0}/{1}", offer.EventId, index))) {
            m_player.AddUniqueBundle(BundleSourceType::FreeShopProduct, productId, m_config.ItemsOfProduct(productId));
        }
        return;
    }
    Require(false, OperationError::ConfigError, "The product is not free");
}

// The tiers are bought in their order: a free one by its claim, a paid one by a purchase of its product in the store.
// A tier told of again changes nothing.
void OperationRunner::RecordSeasonalTier(const Json& operation) {
    const std::string& eventId = operation.At("eventId").AsString();
    const int index = operation.At("tierIndex").AsInt();
    const auto offer = std::ranges::find(m_seasonalOffers, eventId, &SeasonalOfferEvent::EventId);
    Require(offer != m_seasonalOffers.end() && offer->TierAt(index), OperationError::ConfigError, "No such tier");
    const int onSale = m_player.seasonalTiers.GetOr(eventId, -1) + 1;
    if (index < onSale) return;
    Require(index == onSale, OperationError::ConfigError, "The tier is not on sale");
    const SubOffer& tier = *offer->TierAt(index);
    if (tier.IsFree) {
        Require(std::ranges::count(m_player.grantedOnce, Format("{0}/{1}", eventId, index)) > 0,
                OperationError::ConfigError, "The free tier was not claimed");
    } else {
        Require(m_spendPurchaseOnTier && m_spendPurchaseOnTier(tier.IapId), OperationError::ConfigError,
                "The tier was not paid for");
    }
    m_player.seasonalTiers.Set(eventId, index);
}

void OperationRunner::JoinTeamVsTeam(const Json& operation) {
    Require(m_teamVsTeam, OperationError::ConfigError, "No team-vs-team event");
    Refuse(m_teamVsTeam->Join(m_player, operation.At("eventId").AsString(), operation.At("team").AsInt(), m_now));
}

void OperationRunner::SetTeam(const Json& operation) {
    Require(m_teamVsTeam, OperationError::ConfigError, "No team-vs-team event");
    Refuse(m_teamVsTeam->SetTeam(m_player, operation.At("eventId").AsString(), operation.At("team").AsInt(), m_now));
}

void OperationRunner::ConcludeTeamRound(const Json& operation) {
    if (m_teamVsTeam) m_teamVsTeam->Conclude(m_player, operation.At("eventId").AsString(), m_now);
}

void OperationRunner::TallyTeamTokens(const Json& operation) {
    // A level won offline while the doubler ran counts it, though the doubler has ended by the time it arrives.
    if (m_teamVsTeam) m_teamVsTeam->Tally(m_player, operation["eventScores"], TimeOf(operation), m_now);
}

void OperationRunner::GrantUnlockedPowerUps(int wonLevel) {
    for (const PowerupUnlocking& unlock : m_config.parameters.powerupUnlocking) {
        if (unlock.level != wonLevel) continue;
        m_player.economy.inventory.AddBundle({.Id = "UnlockPowerupBundle_" + unlock.itemId,
                                              .Source = BundleSourceType::Gift,
                                              .Items = {{ItemType::PowerUp, PowerUpsInUnlockGift, unlock.itemId}}});
    }
}

void OperationRunner::SpendPaidCoinsFirst(int spent) {
    const int paid = CoinsOf(m_player, ItemIds::CurrencyHardCoinPaid);
    if (spent <= 0 || paid == 0) return;
    m_player.economy.Withdraw({ItemType::Currency, std::min(spent, paid), ItemIds::CurrencyHardCoinPaid});
}

// The levels of the challenge and the return trip are won one at a time, each taking at least the time that a level
// can be played, by the server's clock. A few that arrive together, as after a spell without an answer, are taken if
// the time since the last would have played them.
void OperationRunner::PaceEventLevel() {
    if (m_shortestLevel <= 0) return;
    const std::int64_t from = std::max(m_player.eventLevelsPlayedTo, m_now - EventLevelsAtOnce * m_shortestLevel);
    Require(from + m_shortestLevel <= m_now, OperationError::ConfigError, "Won sooner than a level can be played");
    m_player.eventLevelsPlayedTo = from + m_shortestLevel;
}

int OperationRunner::XpOf(const Json& operation, std::optional<LevelDifficultyTag> difficulty) const {
    const int xp = AmountOf(operation.At("xpGained"));
    Require(xp <= MostXpOf(difficulty), OperationError::ConfigError, "More experience than a level gives");
    return xp;
}

// A won level's experience: that of winning, of the moves left and of the level's difficulty, with the daily reward's
// bonus. The bonus is one that the server has given: the game learns of the daily reward only from its answers. Which
// day's it was is left open, as a level won before an answer that moved the day on may arrive after it.
int OperationRunner::MostXpOf(std::optional<LevelDifficultyTag> difficulty) const {
    const EconomyParameters& parameters = m_config.parameters;
    int bonus = 0;
    if (m_player.sunflower) {
        for (const Json& day : m_config.sunflower["dailyRewards"].Items()) {
            bonus = std::max(bonus, day["bonusXpPerLevel"].IntOr(0));
        }
    }
    const int hard = std::max(0, parameters.playerXpFromSagaHardLevelComplete);
    const int extreme = std::max(0, parameters.playerXpFromSagaExtremeLevelComplete);
    // A level of a difficulty unknown here may be of the hardest.
    int ofDifficulty = std::max(hard, extreme);
    if (difficulty == LevelDifficultyTag::Hard) {
        ofDifficulty = hard;
    } else if (difficulty == LevelDifficultyTag::Extreme) {
        ofDifficulty = extreme;
    } else if (difficulty) {
        ofDifficulty = 0;
    }
    return parameters.playerXpFromSagaLevelComplete + parameters.maxPlayerXpFromRemainingMove + ofDifficulty + bonus;
}

// When the player did it, so that a timed item started offline is not started again. Never in the future.
std::int64_t OperationRunner::TimeOf(const Json& operation) const {
    const std::int64_t stamp = operation["timestamp"].Int64Or(0);
    return stamp > 0 ? std::min(stamp, m_now) : m_now;
}

} // namespace Server
