#pragma once

#include <string>
#include <string_view>

// What the payments read of the shop: the category of a product, for the purchase's analytics.
class IShopManager {
public:
    virtual ~IShopManager() = default;

    // "coins", "bundle" or "unknown".
    virtual std::string GetProductCategory(std::string_view productId) const = 0;
};
