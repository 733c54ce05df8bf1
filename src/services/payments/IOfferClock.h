#pragma once

#include "engine/base/TimeSpan.h"

struct Offer;

// What the payments read of the offers for a purchase's analytics: how long the bought offer had left on sale.
class IOfferClock {
public:
    virtual ~IOfferClock() = default;

    // By the device's clock; negative once the sale is over.
    virtual TimeSpan GetTimeLeft(const Offer& offer) const = 0;
};
