#pragma once

#include "config/items/ItemType.h"
#include "engine/reflect/Enum.h"

#include <optional>
#include <string>

// An item is named by the member name of its type and the member name of one of these.
enum class CurrencyItemID { Undefined, HardCoin, HardCoinPaid };
ENUM_NAMES(CurrencyItemID, Undefined, HardCoin, HardCoinPaid)

enum class PowerUpItemID { Undefined, ChillingWind, DucklingRain, FlowerSprout };
ENUM_NAMES(PowerUpItemID, Undefined, ChillingWind, DucklingRain, FlowerSprout)

enum class ProgressItemID { Undefined, PlayerXP, SagaLevel, LifeRefill };
ENUM_NAMES(ProgressItemID, Undefined, PlayerXP, SagaLevel, LifeRefill)

enum class PreLevelBoosterID { Undefined, Booster1, Booster2, Booster3, ExtraBird };
ENUM_NAMES(PreLevelBoosterID, Undefined, Booster1, Booster2, Booster3, ExtraBird)

enum class TimedItemID { Undefined, UnlimitedLives, TokenDoubler };
ENUM_NAMES(TimedItemID, Undefined, UnlimitedLives, TokenDoubler)

// The item and bundle ids as text. The game reaches them as `Inventory::CurrencyHardCoin`.
struct ItemIds {
    static constexpr const char* StarChestRewardID = "StarChestRewards";
    static constexpr const char* FirstCoinRewardID = "FirstCoinRewards";
    static constexpr const char* SecondCoinRewardID = "SecondCoinRewards";
    static constexpr const char* SunChestRewardID = "SunChestRewards";

    // The whole balance, and how much of it was bought.
    static constexpr const char* CurrencyHardCoin = "HardCoin";
    static constexpr const char* CurrencyHardCoinPaid = "HardCoinPaid";
    static constexpr const char* PowerUpChillingWind = "ChillingWind";
    static constexpr const char* PowerUpFallingDuckling = "DucklingRain";
    static constexpr const char* PowerUpFlowerSprout = "FlowerSprout";
    static constexpr const char* PlayerXP = "PlayerXP";
    static constexpr const char* SagaLevel = "SagaLevel";
    static constexpr const char* LifeRefill = "LifeRefill";
    static constexpr const char* PreLevelExtraBird = "ExtraBird";
    static constexpr const char* PreLevelBooster1 = "Booster1";
    static constexpr const char* PreLevelBooster2 = "Booster2";
    static constexpr const char* PreLevelBooster3 = "Booster3";
    static constexpr const char* TimedUnlimitedLives = "UnlimitedLives";
    static constexpr const char* TimedTokenDoubler = "TokenDoubler";
};

namespace InventoryUtils {

// The member's name, from the enumeration's own table. Empty for a value that has none.
template <NamedEnum E>
const std::string& ToStringCached(E value) {
    static const std::string none;
    for (const EnumInfo::Entry& entry : NamesOfEnum(value).Entries()) {
        if (entry.value == static_cast<std::int64_t>(value)) return entry.name;
    }
    return none;
}

// The type of an item that a configuration names by its id alone, the pre-level boosters among them; none for an id
// that no type has.
inline std::optional<ItemType> TypeOfItemId(const std::string& id) {
    if (ParseEnum<CurrencyItemID>(id)) return ItemType::Currency;
    if (ParseEnum<PowerUpItemID>(id)) return ItemType::PowerUp;
    if (ParseEnum<ProgressItemID>(id)) return ItemType::Progress;
    if (ParseEnum<PreLevelBoosterID>(id)) return ItemType::PreLevelBooster;
    if (ParseEnum<TimedItemID>(id)) return ItemType::Timed;
    return std::nullopt;
}

} // namespace InventoryUtils
