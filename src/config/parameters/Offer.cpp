/*
 * Describes offers and their titles, compares placement lists and finds the title for a locale.
 * The title lookup goes through a table that pairs each locale with a member of OfferTitles, so
 * one search serves all languages.
 */
#include "config/parameters/Offer.h"

#include <algorithm>

#include "engine/reflect/Describe.h"

namespace {

struct Language {
    std::string_view locale;
    // A pointer to a member names the field without an object; the lookup applies it to the titles
    // at hand.
    std::string OfferTitles::*title;
};

// A new language needs a row here, a field in OfferTitles and an entry in its description.
constexpr Language Languages[] = {
    {"en-EN", &OfferTitles::offerTitleEn},   {"fr-FR", &OfferTitles::offerTitleFr},
    {"it-IT", &OfferTitles::offerTitleIt},   {"de-DE", &OfferTitles::offerTitleDe},
    {"es-ES", &OfferTitles::offerTitleEs},   {"pt-BR", &OfferTitles::offerTitlePt},
    {"ja-JP", &OfferTitles::offerTitleJa},   {"ko-KR", &OfferTitles::offerTitleKo},
    {"ru-RU", &OfferTitles::offerTitleRu},   {"zh-CN", &OfferTitles::offerTitleZhCn},
    {"zh-TW", &OfferTitles::offerTitleZhTw}, {"pl-PL", &OfferTitles::offerTitlePl},
    {"tr-TR", &OfferTitles::offerTitleTr},   {"id-ID", &OfferTitles::offerTitleId},
    {"ar-AE", &OfferTitles::offerTitleAr},
};

} // namespace

DESCRIBE(OfferTitles) {
    FIELDS(offerTitleEn, offerTitleFr, offerTitleIt, offerTitleDe, offerTitleEs);
    FIELDS(offerTitlePt, offerTitleJa, offerTitleKo, offerTitleRu, offerTitleZhCn);
    FIELDS(offerTitleZhTw, offerTitlePl, offerTitleTr, offerTitleId, offerTitleAr);
}

DESCRIBE(Offer) {
    FIELDS(offerId, placements, iapId, triggerType, triggerValue, offerTitleLocalization, assetTag);
    FIELDS(discountPercentage, durationSeconds, showDuration, cooldownSeconds, cooldownSecondsBought);
    FIELDS(offerPriority, highlightedItem, overrideCooldown, minimumLevel, configuration);
}

bool SharesPlacement(const OfferPlacements& first, const OfferPlacements& second) {
    // One common placement is enough: Lobby and LevelFail match a list of just LevelFail. An empty
    // list on either side matches nothing.
    return std::ranges::find_first_of(first, second) != first.end();
}

std::optional<std::string> OfferTitles::CheckIfLanguageExists(std::string_view locale) const {
    const auto* language = std::ranges::find(Languages, locale, &Language::locale);
    // The end check must come first, since the row is read right after it. An empty title counts
    // as missing, which lets GetValue fall back on English. Locales match exactly, so "en-US"
    // finds no row.
    if (language == std::end(Languages) || (this->*language->title).empty()) return std::nullopt;
    return this->*language->title;
}
