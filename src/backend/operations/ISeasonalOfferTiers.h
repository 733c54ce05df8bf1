#pragma once

#include <string>

// What a client operation changes of the offers: the tier that the player has reached in a seasonal offer.
class ISeasonalOfferTiers {
public:
    virtual ~ISeasonalOfferTiers() = default;

    // Does nothing for an event that is not among the seasonal offers.
    virtual void IncreaseSeasonalOfferEventRewardTier(const std::string& eventId) = 0;
};
