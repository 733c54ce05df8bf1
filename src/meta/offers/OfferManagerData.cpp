/*
 * Keeps the offer state as small lists in memory and stores each list as JSON text under its own
 * key in the user preferences. Load replaces the lists, so it has to run before anything is read
 * or changed. Changes to the lists only set a bit in m_changedData; Save then drops what has
 * ended, writes the flagged lists and clears the bits. The ids of the last shown popups take no
 * part in this and go straight to the preferences.
 */
#include "meta/offers/OfferManagerData.h"

#include <algorithm>

#include "core/services/IUserPrefs.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"

namespace {

using Period = OfferManagerData::Period;

constexpr const char* TRIGGER_DATAS_KEY = "offer_trigger_datas";
constexpr const char* TRIGGER_COOLDOWN_DATAS_KEY = "trigger_cooldown_datas";
constexpr const char* OFFER_COOLDOWN_DATAS_KEY = "offer_cooldown_datas";
constexpr const char* OFFER_ENDTIME_DATAS_KEY = "offer_endtime_datas";
constexpr const char* OFFER_CACHE_KEY = "offer_cache_data";
constexpr const char* PENDING_PURCHASES_KEY = "offer_pending_purchases";
constexpr const char* LAST_OFFER_POPUP_KEY = "last_offer_popup_key";
constexpr const char* LAST_EXPIRATION_OFFER_POPUP_KEY = "last_expiration_offer_popup_key";

// Gives the entry with this key, or a new one at the end. An existing entry keeps its place, so
// the order is that of first insertion. The reference holds only until the vector next grows or
// shrinks.
template <class Entry, class Key>
Entry& FindOrAdd(std::vector<Entry>& entries, Key Entry::*member, const Key& key) {
    const auto found = std::ranges::find(entries, key, member);
    Entry& entry = found == entries.end() ? entries.emplace_back() : *found;
    entry.*member = key;
    return entry;
}

// Without an entry, start and end are both the epoch; since Period::Contains leaves out the end,
// such a period contains no time at all.
template <class Entry, class Key>
Period PeriodOf(const std::vector<Entry>& entries, Key Entry::*member, const Key& key) {
    const auto found = std::ranges::find(entries, key, member);
    if (found == entries.end()) return {};
    return {DateTime::FromUnixMilliseconds(found->startTime), DateTime::FromUnixMilliseconds(found->endTime)};
}

template <class Entry>
void SetTimes(Entry& entry, Period period) {
    entry.startTime = period.startTime.ToUnixMilliseconds();
    entry.endTime = period.endTime.ToUnixMilliseconds();
}

template <class Entry>
bool RemoveOffer(std::vector<Entry>& entries, const std::string& offerId) {
    return std::erase_if(entries, [&offerId](const Entry& entry) { return entry.offerId == offerId; }) > 0;
}

// An entry that ends exactly now stays, although its period no longer contains now: with an end of
// 5000 ms it is kept at 5000 and removed at 5001.
template <class Entry>
bool RemoveEnded(std::vector<Entry>& entries, DateTime now) {
    return std::erase_if(entries, [now](const Entry& entry) { return entry.endTime < now.ToUnixMilliseconds(); }) > 0;
}

} // namespace

DESCRIBE(OfferManagerData::TriggerData) {
    FIELDS(offerId, triggerCount);
}

DESCRIBE(OfferManagerData::OfferPeriodData) {
    FIELDS(offerId, startTime, endTime);
}

DESCRIBE(OfferManagerData::TriggerCooldownPeriodData) {
    FIELDS(trigger, startTime, endTime);
}

// Load and Save both go through this one table, so a list is read from the key it is written to.
// The visitor must be generic, as the element types differ.
template <class Visit>
void OfferManagerData::ForEachList(Visit visit) {
    visit(m_triggerDatas, TRIGGER_DATAS_KEY, Triggers);
    visit(m_triggerCooldownDatas, TRIGGER_COOLDOWN_DATAS_KEY, TriggerCooldowns);
    visit(m_offerPeriodDatas, OFFER_ENDTIME_DATAS_KEY, OfferPeriods);
    visit(m_offerCooldownDatas, OFFER_COOLDOWN_DATAS_KEY, OfferCooldowns);
    visit(m_offerCache, OFFER_CACHE_KEY, OfferCache);
    visit(m_pendingPurchases, PENDING_PURCHASES_KEY, PendingPurchases);
}

void OfferManagerData::Load() {
    // A missing key reads as an empty list, and so does text that can't be parsed; the other lists
    // still load. No flag is set here, so such text stays stored until its list next changes.
    ForEachList([this]<class List>(List& list, const char* key, ChangedData) {
        list = TryFromJsonText<List>(m_userPrefs->GetString(key, "[]"), m_jsonReaderSettings).value_or(List());
    });
    // The other methods dereference cached offers unchecked, so null entries must go first.
    std::erase(m_offerCache, nullptr);
}

void OfferManagerData::Save(DateTime now) {
    // Must come before the writing, because pruning can flag further lists. Ended entries alone
    // don't make NeedsSave true; they wait for the next save.
    Prune(now);
    ForEachList([this](const auto& list, const char* key, ChangedData flag) {
        if (m_changedData & flag) m_userPrefs->SetString(key, ToJsonText(list, m_jsonWriterSettings));
    });
    m_changedData = None;
}

// After this, GetActivatedOffers no longer names offers whose sale ended before now, so their
// expiry has to be handled before saving. Trigger counts and pending purchases have no end time
// and stay.
void OfferManagerData::Prune(DateTime now) {
    MarkIf(RemoveEnded(m_triggerCooldownDatas, now), TriggerCooldowns);
    MarkIf(RemoveEnded(m_offerPeriodDatas, now), OfferPeriods);
    MarkIf(RemoveEnded(m_offerCooldownDatas, now), OfferCooldowns);
    // The cache may exceed its limit between saves. With 12 offers, the two at the front are
    // dropped here.
    while (m_offerCache.size() > OFFER_CACHE_SIZE) {
        // The id is copied because erasing can destroy the offer that owns it while the remaining
        // entries are still being compared with it.
        UncacheOffer(std::string(m_offerCache.front()->offerId));
    }
}

int OfferManagerData::GetTriggerCount(const std::string& offerId) const {
    const auto found = std::ranges::find(m_triggerDatas, offerId, &TriggerData::offerId);
    return found == m_triggerDatas.end() ? 0 : found->triggerCount;
}

// A new entry starts at 0, so the first call gives 1.
int OfferManagerData::IncrementTriggerCount(const std::string& offerId) {
    m_changedData |= Triggers;
    return ++FindOrAdd(m_triggerDatas, &TriggerData::offerId, offerId).triggerCount;
}

// Removes the entry rather than storing 0, which reads the same.
void OfferManagerData::ResetTriggerCount(const std::string& offerId) {
    MarkIf(RemoveOffer(m_triggerDatas, offerId), Triggers);
}

Period OfferManagerData::GetCooldownPeriod(OfferTrigger trigger) const {
    return PeriodOf(m_triggerCooldownDatas, &TriggerCooldownPeriodData::trigger, trigger);
}

Period OfferManagerData::GetCooldownPeriod(const std::string& offerId) const {
    return PeriodOf(m_offerCooldownDatas, &OfferPeriodData::offerId, offerId);
}

Period OfferManagerData::GetOfferPeriod(const std::string& offerId) const {
    return PeriodOf(m_offerPeriodDatas, &OfferPeriodData::offerId, offerId);
}

void OfferManagerData::SetCooldownPeriod(OfferTrigger trigger, Period period) {
    SetTimes(FindOrAdd(m_triggerCooldownDatas, &TriggerCooldownPeriodData::trigger, trigger), period);
    m_changedData |= TriggerCooldowns;
}

void OfferManagerData::SetCooldownPeriod(const std::string& offerId, Period period) {
    SetTimes(FindOrAdd(m_offerCooldownDatas, &OfferPeriodData::offerId, offerId), period);
    m_changedData |= OfferCooldowns;
}

void OfferManagerData::SetOfferPeriod(const std::string& offerId, Period period) {
    SetTimes(FindOrAdd(m_offerPeriodDatas, &OfferPeriodData::offerId, offerId), period);
    m_changedData |= OfferPeriods;
}

void OfferManagerData::ClearOfferPeriod(const std::string& offerId) {
    MarkIf(RemoveOffer(m_offerPeriodDatas, offerId), OfferPeriods);
}

// Gives copies of the ids, so a caller can clear periods while going through them.
std::vector<std::string> OfferManagerData::GetActivatedOffers() const {
    std::vector<std::string> offerIds;
    for (const OfferPeriodData& period : m_offerPeriodDatas) {
        offerIds.push_back(period.offerId);
    }
    return offerIds;
}

void OfferManagerData::SetPendingOfferPurchases(std::vector<std::string> offerIds) {
    m_pendingPurchases = std::move(offerIds);
    m_changedData |= PendingPurchases;
}

// The offer must not be null. One that is already cached is replaced and moves to the back, so it
// becomes the last to be trimmed.
void OfferManagerData::CacheOffer(OfferPtr offer) {
    UncacheOffer(offer->offerId);
    m_offerCache.push_back(std::move(offer));
    m_changedData |= OfferCache;
}

void OfferManagerData::UncacheOffer(const std::string& offerId) {
    MarkIf(std::erase_if(m_offerCache, [&offerId](const OfferPtr& offer) { return offer->offerId == offerId; }) > 0,
           OfferCache);
}

// Null when the offer was never cached or has been trimmed.
OfferPtr OfferManagerData::GetOfferFromCache(const std::string& offerId) const {
    const auto found = std::ranges::find(m_offerCache, offerId, &Offer::offerId);
    return found == m_offerCache.end() ? nullptr : *found;
}

std::string OfferManagerData::GetLastDisplayedOfferPopup() const {
    return m_userPrefs->GetString(LAST_OFFER_POPUP_KEY);
}

std::string OfferManagerData::GetLastDisplayedExpirationOfferPopup() const {
    return m_userPrefs->GetString(LAST_EXPIRATION_OFFER_POPUP_KEY);
}

// Takes effect without Save and leaves NeedsSave unchanged.
void OfferManagerData::SetLastDisplayedOfferPopup(const std::string& offerId) {
    m_userPrefs->SetString(LAST_OFFER_POPUP_KEY, offerId);
}

void OfferManagerData::SetLastDisplayedExpirationOfferPopup(const std::string& offerId) {
    m_userPrefs->SetString(LAST_EXPIRATION_OFFER_POPUP_KEY, offerId);
}
