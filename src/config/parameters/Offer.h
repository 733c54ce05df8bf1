#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"

// What sets an offer off: the first player state of a run, or losing a hard or extreme level.
enum class OfferTrigger { GameStart, FailHardExtremeLevel };
ENUM_NAMES(OfferTrigger, GameStart, FailHardExtremeLevel)

enum class OfferPlacement { None, Lobby, LevelFail, EventPopup };
ENUM_NAMES(OfferPlacement, None, Lobby, LevelFail, EventPopup)
using OfferPlacements = std::vector<OfferPlacement>;

bool SharesPlacement(const OfferPlacements& first, const OfferPlacements& second);

// The app configuration, or a seasonal event of the game server.
enum class OfferSource { Configuration, LiveOps };

// An offer's title in each language, for an offer that is newer than the game's own texts.
struct OfferTitles {
    DESCRIBED(OfferTitles)

    // Nothing when the locale has no title of its own.
    std::optional<std::string> CheckIfLanguageExists(std::string_view locale) const;
    // Falls back on English.
    std::string GetValue(std::string_view locale) const { return CheckIfLanguageExists(locale).value_or(offerTitleEn); }

    std::string offerTitleEn, offerTitleFr, offerTitleIt, offerTitleDe, offerTitleEs;
    std::string offerTitlePt, offerTitleJa, offerTitleKo, offerTitleRu, offerTitleZhCn;
    std::string offerTitleZhTw, offerTitlePl, offerTitleTr, offerTitleId, offerTitleAr;
};

// A special offer: a shop product on sale for a while, and where and when it may show.
struct Offer {
    DESCRIBED(Offer)

    virtual ~Offer() = default;
    virtual ::OfferSource OfferSource() const { return OfferSource::Configuration; }
    virtual bool IsFree() const { return false; }
    bool HasPlacement(const OfferPlacements& wanted) const { return SharesPlacement(placements, wanted); }

    std::string offerId;
    OfferPlacements placements;
    // The product's id in the shop configuration and in the store.
    std::string iapId;
    OfferTrigger triggerType = OfferTrigger::GameStart;
    // Which occurrence of the trigger activates it; 0 and 1 both mean the first.
    int triggerValue = 0;
    std::string offerTitleLocalization;
    // The key of its OfferAssets.
    std::string assetTag;
    // Only shown: it changes no price.
    int discountPercentage = 0;
    int durationSeconds = 0;
    bool showDuration = false;
    // How long the offer and its trigger rest once it has ended, and once it has been bought.
    int cooldownSeconds = 0;
    int cooldownSecondsBought = 0;
    // Lower comes first.
    int offerPriority = 0;
    std::string highlightedItem;
    // Ignores the rest of its trigger, though not its own.
    bool overrideCooldown = false;
    // It applies above this saga level.
    int minimumLevel = 0;
    std::optional<OfferTitles> configuration;
};

// A record is never changed once it is made.
using OfferPtr = std::shared_ptr<Offer>;
