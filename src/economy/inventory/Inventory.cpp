/*
 * Keeps the player's item list in memory and stores it as one JSON string in the user prefs.
 * Apply... calls hand an operation to the operation manager, while AddItem, ConsumeCount,
 * SetItemCount and the bundle methods edit m_inventory directly and mark it as unsaved. The write
 * waits for the end of the frame or the prefs' own save, whichever comes first. Listeners hear of
 * changes by item type, over the EventManager and over the configured event assets. Save writes
 * nothing until Init has run.
 */
#include "economy/inventory/Inventory.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/InventoryOperations.h"
#include "backend/profile/BadgeSpriteMapping.h"
#include "backend/save/UserPrefs.h"
#include "config/items/InventoryItems.h"
#include "config/items/ItemIds.h"
#include "config/items/ItemType.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/events/EventManager.h"
#include "core/events/assets/GameEvent.h"
#include "core/events/records/ShopEvents.h"
#include "core/util/logging/Debug.h"
#include "economy/config/ShopConfig.h"
#include "economy/profile/PlayerProfile.h"
#include "economy/rules/PlayerEconomy.h"
#include "engine/async/Streams.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/TimeSpan.h"
#include "engine/reflect/Describe.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"
#include "ui/localization/Localizer.h"
#include "ui/localization/MetaUtils.h"

#include <algorithm>
#include <optional>

using ClientOperations::OperationResult;

namespace {

constexpr const char* INVENTORY_KEY = "Inventory";

} // namespace

DESCRIBE(Inventory::ItemTypeToGameEvent) {
    FIELDS(itemType, gameEvent);
}

DESCRIBE(Inventory) {
    FIELDS(ItemChangedEvents);
    STATE(m_inventory);
    INJECTS(m_operationManager, m_playerProfile, m_userPrefs, m_metaGameParameters, m_mailbox, m_shopConfig);
}

ItemType Inventory::GetItemTypeFromId(std::string_view itemId) {
    return TryGetItemTypeFromId(itemId).value_or(ItemType::Currency);
}

std::optional<ItemType> Inventory::TryGetItemTypeFromId(std::string_view itemId) {
    // The mapped value is itself optional, so an id without an entry gives an empty result.
    // Avatars and pre-level boosters have no entry, so a caller that must tell an unknown id from
    // Currency needs this method and not GetItemTypeFromId.
    static const OrderedMap<std::string_view, std::optional<ItemType>> types{
        {CurrencyHardCoin, ItemType::Currency},
        {PowerUpChillingWind, ItemType::PowerUp},
        {PowerUpFallingDuckling, ItemType::PowerUp},
        {PowerUpFlowerSprout, ItemType::PowerUp},
        {TimedUnlimitedLives, ItemType::Timed},
        {TimedTokenDoubler, ItemType::Timed},
        {PlayerXP, ItemType::Progress}};
    return types.GetOr(itemId);
}

std::string Inventory::GetItemCountText(ItemType type, std::string_view itemId, int amount) {
    if (type == ItemType::Avatar) return Kestrom::Localizer::Localize("DUVO_POPUPS/newAvatar");
    // Both tests are needed: a timed item whose id is not in the table is shown as a plain number.
    // An amount of 90 for TimedUnlimitedLives is read as 90 minutes, while 90 coins give the
    // number itself.
    const bool isDuration = type == ItemType::Timed && TryGetItemTypeFromId(itemId) == ItemType::Timed;
    return isDuration ? MetaUtils::ParseTimeShort(TimeSpan::FromMinutes(amount)) : ToText(amount);
}

std::string Inventory::GetItemCountText(const InventoryItemStacked& item) {
    return GetItemCountText(item.GetItemType().value_or(ItemType::Currency), item.itemID, item.count);
}

void Inventory::Init(Delegate<void(const TypeInfo&)> onDone) {
    // The flag is set before Load runs, so a second Init skips the loading and goes straight to
    // onDone. On a first run the item events from Seed reach listeners before onDone does.
    if (!std::exchange(m_isInit, true)) Load();
    onDone(GetTypeInfo());
}

void Inventory::BeforeReset() {
    // This is also the callback of the pending save. It must run before Reset, which drops the
    // list without writing it.
    if (m_isInit) Save();
}

void Inventory::Reset() {
    m_inventory = {};
    m_isInit = false;
}

void Inventory::OnDisable() {
    BeforeReset();
    Reset();
}

void Inventory::Load() {
    // Decides on seeding: a missing key is a new player, while stored text that fails to parse is
    // not. In that second case the list stays empty and no starting items are handed out.
    const bool isFirstRun = !m_userPrefs->HasString(INVENTORY_KEY);
    try {
        m_inventory = InventoryItemList::FromStoredJson(Json::Parse(m_userPrefs->GetString(INVENTORY_KEY, "{}")));
        m_isLocalStateValid = true;
    } catch (const JsonError&) {
        m_inventory = {};
        m_isLocalStateValid = false;
    }
    if (isFirstRun) Seed();
}

void Inventory::Seed() {
    const PlayerEconomy seeded = PlayerEconomy::Seeded(m_metaGameParameters->Data(), 1);
    m_inventory = seeded.inventory;
    // Avatars are kept in the player profile and not in the item list, so they are unlocked one by
    // one.
    for (const int avatar : seeded.unlockedAvatars) {
        AddAvatar(avatar, false);
    }
    MarkForSaving();
    RaiseAllItemChangedEvents();
}

void Inventory::MarkForSaving() {
    // Set before the early return, so that a change made while a save is pending is still written.
    // Ten changes in one frame share one subscription and one write. Callers may mark before they
    // edit the list, because Save turns the list into JSON when it runs, not here.
    m_needToSave = true;
    // The save file asks for the last changes before it is written, so that it never holds an operation without its
    // effect.
    if (m_pendingSave.IsActive()) return;
    m_pendingSave = Streams::MergeAsUnit(Streams::Timer(EndOfFrame()), Streams::FromSignal(m_userPrefs->OnBeforeSave))
                        .First()
                        .Subscribe(this, &Inventory::BeforeReset);
}

void Inventory::Save() {
    if (!m_needToSave) return;
    if (!m_isInit) return Debug::LogError("Tried saving but Inventory is not initialized!");
    if (!m_userPrefs || !m_userPrefs->IsInit())
        return Debug::LogError("Tried saving but UserPrefs is not initialized!");
    m_userPrefs->SetString(INVENTORY_KEY, m_inventory.ToStoredJson().Dump());
    // Cleared after the write alone: the error returns above leave the flag set, so a later save
    // can still pick the changes up.
    m_needToSave = false;
}

int Inventory::GetItemCount(ItemType type, std::string_view itemId) const {
    return m_inventory.GetItemCount(InventoryUtils::ToStringCached(type), itemId);
}

int Inventory::GetItemCountInBundles(BundleSourceType source, ItemType type, std::string_view itemId) const {
    // Finding nothing gives 0 here, where GetItemCount gives -1. Two Gift bundles with 3 and 2 of
    // the item give 5.
    int total = 0;
    for (const InventoryItemBundle& bundle : GetBundles(source)) {
        for (const InventoryItemStacked& item : bundle.Items) {
            if (item.Is(type, itemId)) total += item.count;
        }
    }
    return total;
}

int Inventory::GetCoins() const {
    return m_inventory.CountOf(ItemType::Currency, CurrencyHardCoin);
}

int Inventory::GetPaidCoins() const {
    return m_inventory.CountOf(ItemType::Currency, CurrencyHardCoinPaid);
}

int Inventory::GetProgressCount(ProgressItemID id) const {
    return m_inventory.CountOf(ItemType::Progress, InventoryUtils::ToStringCached(id));
}

int Inventory::GetPowerUpCount(PowerUpItemID id) const {
    return m_inventory.CountOf(ItemType::PowerUp, InventoryUtils::ToStringCached(id));
}

std::optional<InventoryItemStacked> Inventory::GetTimedItem(std::string_view itemId) const {
    const InventoryItemStacked* item = m_inventory.FindItem(InventoryUtils::ToStringCached(ItemType::Timed), itemId);
    return item ? std::optional(*item) : std::nullopt;
}

bool Inventory::HasPreLevelExtraBird() const {
    return m_inventory.CountOf(ItemType::PreLevelBooster, PreLevelExtraBird) > 0;
}

std::optional<InventoryItemBundle> Inventory::GetBundle(BundleSourceType source) const {
    return HasBundle(source) ? std::optional(*m_inventory.GetBundleWithSource(source)) : std::nullopt;
}

std::optional<InventoryItemBundle> Inventory::GetBundle(std::string_view bundleId) const {
    const InventoryItemBundle* bundle = m_inventory.GetBundle(bundleId);
    return bundle ? std::optional(*bundle) : std::nullopt;
}

std::vector<InventoryItemBundle> Inventory::GetBundles(BundleSourceType source) const {
    // Erases from a copy, so the inventory itself is untouched and the bundles that remain keep
    // their order.
    std::vector<InventoryItemBundle> bundles = m_inventory.bundles;
    std::erase_if(bundles, [source](const InventoryItemBundle& bundle) { return bundle.Source != source; });
    return bundles;
}

bool Inventory::HasBundle(BundleSourceType source) const {
    return m_inventory.GetBundleWithSource(source) != nullptr;
}

OperationResult Inventory::ApplyInventoryOperation(ItemType type, int amount, const std::string& itemId) {
    // The sign picks the operation, and a withdrawal gets the size without it: -3 withdraws 3,
    // while 0 goes out as a deposit of 0.
    return amount < 0 ? m_operationManager->Apply<ClientOperations::InventoryWithdrawOperation>(type, -amount, itemId)
                      : m_operationManager->Apply<ClientOperations::InventoryDepositOperation>(type, amount, itemId);
}

OperationResult Inventory::ApplyInventoryPurchaseOperation(const std::string& productId) {
    return m_operationManager->Apply<ClientOperations::InventoryPurchaseOperation>(productId);
}

OperationResult Inventory::ApplyClaimBundleOperation(const std::string& bundleId) {
    return m_operationManager->Apply<ClientOperations::ClaimItemBundleOperation>(bundleId);
}

int Inventory::AddItem(ItemType type, const std::string& itemId, int count) {
    MarkForSaving();
    const int held = m_inventory.AddItem({type, count, itemId}, m_operationManager->ServerUTCTime(), AvatarUnlocker());
    SendItemChangedEvent(type);
    return held;
}

bool Inventory::ConsumeCount(ItemType type, std::string_view itemId, int count) {
    MarkForSaving();
    const bool consumed = m_inventory.ConsumeCount(InventoryUtils::ToStringCached(type), itemId, count);
    // Sent whatever ConsumeCount returned, so a listener should read the count again and not take
    // the event as proof of a change.
    SendItemChangedEvent(type);
    return consumed;
}

void Inventory::SetItemCount(ItemType type, std::string_view itemId, int count) {
    MarkForSaving();
    m_inventory.SetCount(InventoryUtils::ToStringCached(type), itemId, count);
    SendItemChangedEvent(type);
}

InventoryItemBundle& Inventory::AddBundle(BundleSourceType source, std::string bundleId, std::string sourceData,
                                          std::string message, std::vector<InventoryItemStacked> items) {
    MarkForSaving();
    return m_inventory.AddBundle(
        {std::move(bundleId), source, std::move(sourceData), std::move(message), std::move(items)});
}

void Inventory::AddAvatar(int avatar, bool unlockNow) {
    constexpr auto Badge = PaddockMeta::PlayerProfile::UnlockType::PlayerBadge;
    // Checked first so that an avatar granted twice is unlocked once.
    if (!m_playerProfile->IsUnlocked(Badge, avatar)) m_playerProfile->Unlock(Badge, avatar, unlockNow);
}

InventoryItemList::AvatarSink Inventory::AvatarUnlocker() {
    // Captures this, so the sink must not outlive the inventory. AddItem and ClaimBundle pass it
    // straight into a call on the list.
    return [this](int avatar) { AddAvatar(avatar, true); };
}

bool Inventory::ClaimBundle(const std::string& bundleId) {
    // Consuming comes first, as its result decides the rest: without a bundle nothing is marked,
    // reported or raised. A bundle can mix item types, hence the events for every type at the end.
    const auto bundle = m_inventory.ConsumeBundle(bundleId, m_operationManager->ServerUTCTime(), AvatarUnlocker());
    if (!bundle) return false;
    MarkForSaving();
    SendClaimAnalytics(*bundle);
    RaiseAllItemChangedEvents();
    return true;
}

void Inventory::ReplaceInventory(std::vector<InventoryItemStacked> items, std::vector<InventoryItemBundle> bundles,
                                 std::vector<InventoryItemStacked> timedItems) {
    m_inventory.stackedItems = std::move(items);
    m_inventory.bundles = std::move(bundles);
    m_inventory.timeItems = std::move(timedItems);
    MarkForSaving();
    // The three lists are in place before anyone is told, so subscribers read the new contents.
    // Local changes in the old lists are gone by then, saved or not.
    m_inventoryReplacedSubject.Emit();
    RaiseAllItemChangedEvents();
    if (HasBundle(BundleSourceType::StarChest)) m_mailbox->Post<CheckStarChestRewardMessage>();
}

void Inventory::SendItemChangedEvent(ItemType type) {
    EventManager::Send(Event_InventoryItemChanged(type));
    // A type without a configured asset still gets the EventManager event above; the search then
    // ends at end() and nothing more is raised.
    const auto found = std::ranges::find(ItemChangedEvents, type, &ItemTypeToGameEvent::itemType);
    if (found != ItemChangedEvents.end()) found->gameEvent->Raise(this);
}

void Inventory::RaiseAllItemChangedEvents() {
    for (const ItemType type : EnumValues<ItemType>()) {
        EventManager::Send(Event_InventoryItemChanged(type));
    }
    for (const ItemTypeToGameEvent& entry : ItemChangedEvents) {
        entry.gameEvent->Raise(this);
    }
}
