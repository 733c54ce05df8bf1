/*
 * Writes a time as fixed-width hex before random digits, and reads it back from ids of exactly
 * that shape.
 */
#include "backend/kit/TransactionIds.h"

#include <algorithm>

#include "engine/base/Format.h"

namespace Skerry::TransactionIds {
namespace {

constexpr std::size_t TimeDigits = 12;
constexpr std::size_t RandomDigits = 24;

bool IsHexDigit(char character) {
    return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'f');
}

} // namespace

// randomHex must be 24 lowercase hex digits, or TimeOf reads 0 from the result.
std::string Make(std::int64_t milliseconds, const std::string& randomHex) {
    return Format("{0:x12}", milliseconds) + randomHex;
}

std::int64_t TimeOf(const std::string& id) {
    if (id.size() != TimeDigits + RandomDigits || !std::ranges::all_of(id, IsHexDigit)) return 0;
    // Twelve hex digits are at most 48 bits, so stoll cannot overflow.
    return std::stoll(id.substr(0, TimeDigits), nullptr, 16);
}

} // namespace Skerry::TransactionIds
