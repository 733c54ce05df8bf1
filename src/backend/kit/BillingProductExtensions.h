#pragma once

#include <string>
#include <string_view>

#include "backend/kit/Billing.h"

namespace BillingProductExtensions {

// The id that the shop and offer configurations use.
inline const std::string& GetId(const Skerry::Billing::Product& product) {
    return product.VirtualProductName;
}

// As the player's language writes it: "$2.99" in English, "2,99 $" in German and Russian. A currency whose sign the
// game does not know keeps the store's own text.
std::string GetPriceString(const Skerry::Billing::Product& product);
// The same in a locale such as "de-DE".
std::string PriceIn(const Skerry::Billing::CatalogPrice& price, std::string_view locale);

inline float GetReferencePrice(const Skerry::Billing::Product& product) {
    return static_cast<float>(static_cast<double>(product.Price.PriceAmountMicros) / 1e6);
}

} // namespace BillingProductExtensions
