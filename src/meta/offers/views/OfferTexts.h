#pragma once

#include <string>

#include "config/parameters/Offer.h"
#include "engine/async/Observable.h"

class OfferManager;

// The words that every view of an offer shows.
namespace OfferTexts {

// The offer's own title for the player's language, or else its text.
std::string Title(const Offer& offer);
// The time left, now and every second. It completes when none is.
Observable<std::string> Countdown(Ref<OfferManager> offerManager, OfferPtr offer);

} // namespace OfferTexts
