#pragma once

#include "backend/operations/OperationResult.h"
#include "engine/reflect/Described.h"

#include <cstdint>
#include <optional>
#include <string>

class IPlayerDataProvider;

// The configurations that an operation was made under, where it has no signature.
struct ConfigurationIdData {
    DESCRIBED(ConfigurationIdData)

    std::string gameConfigId;
    std::string rewardConfigId;
    std::string shopConfigId;
};

namespace ClientOperations {

// A change to the player's state: a record from which the game server repeats it, and the same change made locally.
// Constructing one touches nothing of the game, so the server reads them too.
class OperationBase {
    DESCRIBED(OperationBase)

public:
    virtual ~OperationBase() = default;

    // Called when the operation is made, and again on top of each player state until the server has confirmed it.
    virtual OperationResult Apply(IPlayerDataProvider& /*player*/) { return OperationResult::Succeed; }
    virtual bool IsEqualTo(const OperationBase& other) const { return opID == other.opID && action == other.action; }

    // From 1, given when it is queued.
    int opID = 0;
    // The kind's name on the wire.
    std::string action;
    std::optional<ConfigurationIdData> configs;
    std::string configSignature;
    // Milliseconds since 1970, by the device's clock.
    std::int64_t timestamp = 0;
    std::string version;
    // The name of the save's device that numbered it, which the server counts the ids of apart; empty in a queue of an
    // older game, which named none.
    std::string device;

protected:
    explicit OperationBase(const char* wireName) : action(wireName) {}

    static OperationResult SucceedIf(bool succeeded) {
        return succeeded ? OperationResult::Succeed : OperationResult::Fail;
    }
};

} // namespace ClientOperations
