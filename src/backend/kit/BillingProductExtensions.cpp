#include "backend/kit/BillingProductExtensions.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/Format.h"
#include "engine/ui/text/Markup.h"
#include "ui/localization/ILocalizer.h"
#include "ui/localization/Localizer.h"

namespace BillingProductExtensions {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> CurrencySigns{
    {{"USD", "$"}, {"EUR", "€"}, {"GBP", "£"}, {"RUB", "₽"}}};

} // namespace

std::string PriceIn(const Skerry::Billing::CatalogPrice& price, std::string_view locale) {
    const auto sign = std::ranges::find(CurrencySigns, std::string_view(price.CurrencyCode),
                                        &std::pair<std::string_view, std::string_view>::first);
    if (sign == CurrencySigns.end()) return price.LocalizedPrice;
    // Whole cents: micros are millionths of the currency.
    const std::uint64_t cents = (price.PriceAmountMicros + 5'000) / 10'000;
    std::string amount = Format("{0}.{1:D2}", cents / 100, cents % 100);
    // Arabic puts the sign at the number's right, where it is read first, as a coin beside its count; set apart, so
    // that a sentence around it does not turn it round.
    if (locale.starts_with("ar")) return Markup::Isolate(amount + " " + std::string(sign->second));
    const char mark = DecimalMark(locale);
    if (mark == '.') return std::string(sign->second) + amount;
    std::ranges::replace(amount, '.', mark);
    return amount + " " + std::string(sign->second);
}

std::string GetPriceString(const Skerry::Billing::Product& product) {
    const Ref<Kestrom::Localizer> localizer = Kestrom::Localizer::Instance();
    return PriceIn(product.Price, localizer ? std::string_view(localizer->CurrentLocale()) : std::string_view());
}

} // namespace BillingProductExtensions
