#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Described.h"
#include "engine/reflect/Enum.h"

enum class MedalTypes { gold, silver, bronze };
ENUM_NAMES(MedalTypes, gold, silver, bronze)

// The medals that a player has won in events, counted by name.
struct PlayerMedalContainer {
    DESCRIBED(PlayerMedalContainer)

    int GetMedalCount(const std::string& name) const { return PlayerMedals.GetOr(name); }
    int GetMedalCount(MedalTypes type) const { return GetMedalCount(EnumName(type)); }
    void SetMedalCount(const std::string& name, int count) { PlayerMedals.Set(name, count); }
    void SetMedalCount(MedalTypes type, int count) { SetMedalCount(EnumName(type), count); }
    void AddMedal(const std::string& name, int amount) { PlayerMedals[name] += amount; }
    void AddMedal(MedalTypes type, int amount) { AddMedal(EnumName(type), amount); }

    int GoldMedals() const { return GetMedalCount(MedalTypes::gold); }
    int SilverMedals() const { return GetMedalCount(MedalTypes::silver); }
    int BronzeMedals() const { return GetMedalCount(MedalTypes::bronze); }
    int GetTotalMedalCount() const;

    OrderedMap<std::string, int> PlayerMedals;
};

// Something that has medals to show, such as a team member's row.
class IPlayerMedals {
public:
    virtual ~IPlayerMedals() = default;
    // May be null.
    virtual const ::PlayerMedalContainer* PlayerMedalContainer() const = 0;
};
