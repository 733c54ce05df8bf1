#pragma once

#include "config/parameters/Offer.h"
#include "config/remote/SkerryConfigWrapper.h"
#include "engine/base/OrderedMap.h"

struct OfferConfigData {
    DESCRIBED(OfferConfigData)

    // By offer id. Their order breaks ties of priority.
    OrderedMap<std::string, OfferPtr> Offers;
};

// The special offers of the app configuration.
class OfferConfig : public SkerryConfigWrapper<OfferConfigData> {
    DESCRIBED(OfferConfig, SkerryConfigWrapperBase)

public:
    using Offer = ::Offer;
    using Trigger = OfferTrigger;
    using Placement = OfferPlacement;
    using Configuration = OfferTitles;

    std::string RuleName() const override { return "Offer Config"; }
    std::string ConfigName() const override { return "OfferConfigData"; }
};
