#pragma once

#include <cstdint>
#include <string>

// A store transaction's id, which the kit and the backend both read. It begins with the time of the purchase, in
// milliseconds since the epoch as twelve hexadecimal digits, and goes on with random ones: the backend, which keeps
// only a player's newest transactions, tells by that time one that it has forgotten from one that it has never seen.
namespace Skerry::TransactionIds {

std::string Make(std::int64_t milliseconds, const std::string& randomHex);
// The time that the id begins with, or 0 for an id of another form: those of before ids carried their time.
std::int64_t TimeOf(const std::string& id);

} // namespace Skerry::TransactionIds
