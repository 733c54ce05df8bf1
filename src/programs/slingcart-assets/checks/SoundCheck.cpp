// An audio event exists when any sound bank has it.
#include "engine/assets/AssetStore.h"
#include "engine/audio/SoundBank.h"
#include "engine/base/Json.h"
#include "engine/base/PerRun.h"
#include "engine/scene/AssetCheck.h"

#include <algorithm>
#include <map>

namespace {

// The parsed banks by name, filled as events are looked up, so that a bank is not parsed again for
// each event.
PerRun<std::map<std::string, Json>> s_banks;

bool BankHasEvent(const std::string& bankName, const std::string& event) {
    Json& bank = (*s_banks)[bankName];
    // Looking up a new name has just made a null entry, so null means not parsed yet.
    if (bank.IsNull()) {
        bank = Json::Parse(AssetStore::Current().Read(SoundBank::AssetKind, bankName).value());
    }
    return bank.Get("events").Has(event);
}

const NameCheck s_check("sound", [](const std::string& event, Object*) {
    const std::vector<std::string> banks = AssetStore::Current().Names(SoundBank::AssetKind);
    // Stops at the first bank that has the event, so later ones may stay unparsed. With no banks,
    // no event exists.
    return std::any_of(banks.begin(), banks.end(),
                       [&event](const std::string& bank) { return BankHasEvent(bank, event); });
});

} // namespace
