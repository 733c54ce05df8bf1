/*
 * Works out the title and the remaining time for the offer views, keeping no state of its own.
 */
#include "meta/offers/views/OfferTexts.h"

#include "engine/async/Streams.h"
#include "meta/offers/OfferManager.h"
#include "ui/localization/Localizer.h"
#include "ui/localization/MetaUtils.h"

std::string OfferTexts::Title(const Offer& offer) {
    const std::string& locale = Kestrom::Localizer::Instance()->CurrentLocale();
    // An offer without a configuration, or with no title for this locale, falls back to its
    // localization key.
    const std::string title = offer.configuration ? offer.configuration->GetValue(locale) : "";
    return title.empty() ? Kestrom::Localizer::Localize(offer.offerTitleLocalization) : title;
}

Observable<std::string> OfferTexts::Countdown(Ref<OfferManager> offerManager, OfferPtr offer) {
    return Streams::Interval(RealSeconds(1))
        .StartWith()
        .Map([offerManager, offer] { return offerManager->GetTimeLeft(*offer); })
        .TakeWhile([](TimeSpan left) { return left > TimeSpan::Zero(); })
        .Map([](TimeSpan left) { return MetaUtils::ParseTime(left); });
}
