#pragma once

#include <string>
#include <vector>

#include "config/parameters/Offer.h"
#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "engine/reflect/ValueReader.h"

class IUserPrefs;

// What the offer manager remembers across runs: trigger counts, sale periods, rests, copies of the offers that were
// shown, and unconfirmed purchases. It writes only the lists that have changed. Times are the server's.
class OfferManagerData {
public:
    static constexpr std::size_t OFFER_CACHE_SIZE = 10;

    struct Period {
        bool Contains(DateTime time) const { return startTime <= time && time < endTime; }

        DateTime startTime = DateTime::UnixEpoch();
        DateTime endTime = DateTime::UnixEpoch();
    };

    struct TriggerData {
        DESCRIBED(TriggerData)

        std::string offerId;
        int triggerCount = 0;
    };

    // Here and below, in milliseconds since 1970.
    struct OfferPeriodData {
        DESCRIBED(OfferPeriodData)

        std::string offerId;
        std::int64_t startTime = 0;
        std::int64_t endTime = 0;
    };

    struct TriggerCooldownPeriodData {
        DESCRIBED(TriggerCooldownPeriodData)

        OfferTrigger trigger = OfferTrigger::GameStart;
        std::int64_t startTime = 0;
        std::int64_t endTime = 0;
    };

    explicit OfferManagerData(Ref<IUserPrefs> userPrefs) : m_userPrefs(std::move(userPrefs)) {}

    void Load();
    bool NeedsSave() const { return m_changedData != None; }
    // First drops what has ended before now.
    void Save(DateTime now);

    int GetTriggerCount(const std::string& offerId) const;
    // Gives the new count.
    int IncrementTriggerCount(const std::string& offerId);
    void ResetTriggerCount(const std::string& offerId);

    // A period that is not stored is empty, and contains no time.
    Period GetCooldownPeriod(OfferTrigger trigger) const;
    Period GetCooldownPeriod(const std::string& offerId) const;
    Period GetOfferPeriod(const std::string& offerId) const;
    void SetCooldownPeriod(OfferTrigger trigger, Period period);
    void SetCooldownPeriod(const std::string& offerId, Period period);
    void SetOfferPeriod(const std::string& offerId, Period period);
    void ClearOfferPeriod(const std::string& offerId);
    // The offers that have a sale period, oldest first, even if that has ended.
    std::vector<std::string> GetActivatedOffers() const;

    const std::vector<std::string>& GetPendingOfferPurchases() const { return m_pendingPurchases; }
    void SetPendingOfferPurchases(std::vector<std::string> offerIds);

    void CacheOffer(OfferPtr offer);
    void UncacheOffer(const std::string& offerId);
    OfferPtr GetOfferFromCache(const std::string& offerId) const;

    // The seasonal offers whose ordinary popup, and whose expiry warning, opened last.
    std::string GetLastDisplayedOfferPopup() const;
    std::string GetLastDisplayedExpirationOfferPopup() const;
    void SetLastDisplayedOfferPopup(const std::string& offerId);
    void SetLastDisplayedExpirationOfferPopup(const std::string& offerId);

private:
    enum ChangedData {
        None = 0,
        TriggerCooldowns = 2,
        Triggers = 4,
        OfferPeriods = 8,
        OfferCooldowns = 16,
        OfferCache = 32,
        PendingPurchases = 64,
    };

    // Calls `visit` with each list, its key in the save file and its flag.
    template <class Visit>
    void ForEachList(Visit visit);
    void MarkIf(bool changed, ChangedData list) { m_changedData |= changed ? list : None; }
    void Prune(DateTime now);

    Ref<IUserPrefs> m_userPrefs;
    // The hint is what brings a cached seasonal offer back as one.
    JsonStyle m_jsonWriterSettings = JsonStyle::WithTypeHint("__type__");
    JsonStyle m_jsonReaderSettings = JsonStyle::WithTypeHint("__type__");
    std::vector<TriggerCooldownPeriodData> m_triggerCooldownDatas;
    std::vector<TriggerData> m_triggerDatas;
    std::vector<OfferPeriodData> m_offerPeriodDatas;
    std::vector<OfferPeriodData> m_offerCooldownDatas;
    // Oldest first.
    std::vector<OfferPtr> m_offerCache;
    std::vector<std::string> m_pendingPurchases;
    int m_changedData = None;
};
