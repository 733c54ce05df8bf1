/*
 * Builds the analytics events for coins, items and sun, and picks the labels they carry. A claimed
 * bundle comes in through SendClaimAnalytics, which turns its source into an action pair, adds up
 * the contents by kind and passes the sums to the static senders. The senders drop gains below 1
 * themselves, so callers can pass zeros. Nothing here changes the inventory.
 */
#include "backend/responses/RaceEventResponse.h"
#include "config/items/InventoryItems.h"
#include "config/items/ItemIds.h"
#include "config/items/ItemType.h"
#include "config/parameters/MetaGameParameters.h"
#include "economy/config/ShopConfig.h"
#include "economy/inventory/Inventory.h"
#include "economy/rules/InventoryItemList.h"
#include "economy/rules/ShopConfigData.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Strings.h"
#include "services/analytics/AnalyticsManager.h"

#include <optional>

// What the inventory tells the analytics of gains and spending.

namespace {

// Used where a bundle gives no better label: an unlisted source, a one-time reward other than
// FacebookLike, or leaderboard data that is not a JSON object.
constexpr const char* DefaultAction = "default";

std::string LeaderboardTier(const InventoryItemBundle& bundle) {
    // Source data of {"position": 3} gives "reward_tier_3". An object without a position gives
    // tier 0, while other text gives the default label.
    const std::optional<Json> reward = Json::TryParse(bundle.SourceData);
    return reward && reward->IsObject() ? Format("reward_tier_{0}", reward->Get("position").IntOr(0)) : DefaultAction;
}

std::string RaceTier(const InventoryItemBundle& bundle) {
    // The second part of the id is the tier: "race_3" gives 3. An id without an underscore, or
    // with something other than a number there, gets the invalid label, so the gain is still
    // reported.
    const std::vector<std::string> parts = Strings::Split(bundle.Id, "_");
    const std::optional<int> tier = parts.size() > 1 ? Strings::ParseInt(parts[1]) : std::nullopt;
    return tier ? Format("zarro_rally_tier_{0}", *tier) : "zarro_rally_tier_invalid";
}

// Empty for an item whose gain is not reported.
std::string KindOfGain(const InventoryItemStacked& item) {
    // The type is optional, and an empty one ends at the blank result of the Timed test. A caller
    // that gets a non-empty kind may therefore take the type as present.
    if (item.GetItemType() == ItemType::PowerUp) return "booster";
    if (item.GetItemType() == ItemType::Avatar) return "avatar";
    if (item.GetItemType() != ItemType::Timed) return "";
    return item.itemID == ItemIds::TimedTokenDoubler ? "token_doubler" : "infinite_lives";
}

} // namespace

void Inventory::SendCurrencyUseAnalytics(int coinsUsed, int paidCoinsUsed, int itemAmount, const std::string& currency,
                                         const std::string& action, const std::string& subAction1,
                                         const std::string& subAction2) {
    // One of the two is enough to send the event, so an item that cost 0 coins is still reported.
    if (coinsUsed < 1 && itemAmount < 1) return;
    // Paid coins are a part of coinsUsed: 100 used with 30 paid is sent as 70 free.
    AnalyticsParameters parameters{{"currency", currency},
                                   {"amount_cur_total", ToText(coinsUsed)},
                                   {"amount_cur_paid", ToText(paidCoinsUsed)},
                                   {"amount_cur_free", ToText(coinsUsed - paidCoinsUsed)},
                                   {"action", action}};
    if (!subAction1.empty()) parameters.Set("action_sub1", subAction1);
    if (!subAction2.empty()) parameters.Set("action_sub2", subAction2);
    parameters.Set("amount_item", ToText(itemAmount));
    AnalyticsManager::SendAnalyticEvent("currency_use", std::move(parameters));
}

void Inventory::SendCurrencyGainAnalytics(int freeAmount, int paidAmount, const std::string& currency,
                                          const std::string& action, const std::string& subAction1,
                                          const std::string& subAction2) {
    // The two amounts are separate parts here, and the total is their sum: 20 free and 50 paid
    // make 70.
    if (freeAmount < 1 && paidAmount < 1) return;
    AnalyticsManager::SendAnalyticEvent("currency_gain", {{"currency", currency},
                                                          {"amount_cur_free", ToText(freeAmount)},
                                                          {"amount_cur_paid", ToText(paidAmount)},
                                                          {"amount_cur_total", ToText(freeAmount + paidAmount)},
                                                          {"action", action},
                                                          {"action_sub1", subAction1},
                                                          {"action_sub2", subAction2}});
}

void Inventory::SendItemGainAnalytics(const std::string& item, int amount, const std::string& action,
                                      const std::string& subAction1, const std::string& subAction2) {
    if (amount < 1) return;
    AnalyticsManager::SendAnalyticEvent("item_gain", {{"amount_item", ToText(amount)},
                                                      {"action", action},
                                                      {"action_sub1", subAction1},
                                                      {"action_sub2", subAction2},
                                                      {"item", item}});
}

void Inventory::SendSunGainAnalytics(int amount, bool sunChestOpen, const std::string& action) {
    if (amount < 1) return;
    AnalyticsManager::SendAnalyticEvent(
        "sun_gain",
        {{"amount_sun", ToText(amount)}, {"action", action}, {"sun_chest_opened", sunChestOpen ? "1" : "0"}});
}

void Inventory::SendSunGainAnalytics(int amount, const std::string& action) const {
    // The XP is read at the time of the call, which for a claim is after ConsumeBundle has run on
    // the list.
    SendSunGainAnalytics(amount, GetPlayerXp() >= m_metaGameParameters->Data().chestXpThreshold, action);
}

Inventory::BundleActions Inventory::AssignActionsFromBundle(const InventoryItemBundle& bundle) {
    using enum BundleSourceType;
    // The action names the kind of source and the sub-action the detail. Some sources pass
    // SourceData on as the detail, while leaderboard and race sources work theirs out from the
    // bundle's data or id. A source that is not listed falls to the default pair.
    switch (bundle.Source) {
        case IAP: return {"purchase", bundle.SourceData};
        case SunChest: return {"reward_sun_chest", "sun_chest"};
        case StarChest: return {"reward_star_chest", "star_chest"};
        case Gift: return {"gift", "gift"};
        case Donation: return {"donation", "donation"};
        case VideoAdReward: return {"reward_ad", bundle.SourceData};
        case OneTimeReward: return {bundle.SourceData == "FacebookLike" ? "facebook_like" : DefaultAction, ""};
        case FirstCoin:
        case SecondCoin: return {"reward_sun_chest", "sun_intermediate"};
        case EndGameEvent: return {"reward_event_eoc", LeaderboardTier(bundle)};
        case EndGameEventCoOp: return {"reward_event_eoc", "brisas_gift"};
        case BonfireEvent: return {"reward_event_bonfire", LeaderboardTier(bundle)};
        case BonfireEventCoOp: return {"reward_event_bonfire", bundle.SourceData};
        case InitialInventory: return {"tutorial", bundle.SourceData};
        case EventRewardPurchase: return {"reward_event_shop", "reward_purchase"};
        case ShopEvent: return {"reward_event_shop", "loyalty_gift"};
        case Sunflower: return {"sunflower_d7", ""};
        case SltEvent: return {"reward_event_slt_mini", "reward_slt"};
        case SltEventEpic: return {"reward_event_slt_big", "reward_slt"};
        case TeamVsTeamEvent: return {"reward_halloween", "reward_halloween"};
        case RaceEventTier: return {"reward_event_zarro_rally", RaceTier(bundle)};
        default: return {DefaultAction, DefaultAction};
    }
}

std::string Inventory::GetItemAnalyticName(ItemType type, const std::string& itemId, int amount) {
    static const OrderedMap<std::string_view, std::string> powerUps{{PowerUpChillingWind, "chilling_cloud"},
                                                                    {PowerUpFallingDuckling, "duckling_rain"},
                                                                    {PowerUpFlowerSprout, "flower_sprouts"}};
    static const OrderedMap<std::string_view, std::string> timed{{TimedUnlimitedLives, "{0}_infinite"},
                                                                 {TimedTokenDoubler, "{0}_token_doubler"}};
    switch (type) {
        case ItemType::Currency: return Strings::ToLower(itemId);
        case ItemType::PowerUp: return powerUps.GetOr(itemId);
        case ItemType::Avatar: return "avatar_" + itemId;
        // The amount becomes part of the name: 60 for TimedUnlimitedLives gives "60_infinite".
        case ItemType::Timed: return Format(timed.GetOr(itemId), amount);
        default: return itemId;
    }
}

void Inventory::SendClaimAnalytics(const InventoryItemBundle& bundle) const {
    const BundleActions actions = AssignActionsFromBundle(bundle);
    // Looked up for every source, though SourceData can also be other text, such as the
    // leaderboard JSON. Where no product matches, the gain is not an offer.
    const ShopProduct* product = m_shopConfig->TryGetShopProduct(bundle.SourceData);
    const bool isOffer = product && product->offer;

    // The gains of items are told by id alone: the kind is that of the first item with the id.
    int coins = 0;
    int experience = 0;
    std::vector<InventoryItemStacked> gains;
    for (const InventoryItemStacked& item : bundle.Items) {
        // Coins and XP are summed on their own, since they go out as currency and sun gains. Other
        // items are gathered if KindOfGain has a word for them, and the rest are left out.
        if (item.Is(ItemType::Currency, CurrencyHardCoin)) {
            coins += item.count;
        } else if (item.Is(ItemType::Progress, PlayerXP)) {
            experience += item.count;
        } else if (!KindOfGain(item).empty()) {
            const auto same = std::ranges::find(gains, item.itemID, &InventoryItemStacked::itemID);
            // push_back copies the item, so adding to the count changes gains and not the bundle.
            // Stacks of 2 and 3 become one gain of 5. The void cast gives both arms of the
            // conditional the same type.
            same == gains.end() ? gains.push_back(item) : void(same->count += item.count);
        }
    }
    // The source decides this for the whole bundle: 500 coins are 500 paid from IAP, but 500 free
    // from a Gift.
    const int paid = bundle.Source == BundleSourceType::IAP ? coins : 0;
    SendCurrencyGainAnalytics(coins - paid, paid, CurrencyHardCoin, actions.action,
                              isOffer ? "offer" : CurrencyHardCoin, actions.subAction);
    for (const InventoryItemStacked& item : gains) {
        // The optional holds a value here, because items without a type have an empty kind and
        // were not gathered.
        const ItemType type = *item.GetItemType();
        // A timed item has its length in the name, so 60 minutes go out as one "60_infinite",
        // while 3 power-ups go out with an amount of 3.
        SendItemGainAnalytics(GetItemAnalyticName(type, item.itemID, item.count),
                              type == ItemType::PowerUp ? item.count : 1, actions.action,
                              isOffer ? "offer" : KindOfGain(item), actions.subAction);
    }
    SendSunGainAnalytics(experience, actions.action);
}
