/*
 * Describes changes to the player's stored key and value pairs: one operation sets values, the
 * other deletes keys. Either can carry several entries or be built from a single one.
 */
#pragma once

#include "backend/operations/OperationBase.h"
#include "engine/base/OrderedMap.h"

#include <vector>

namespace ClientOperations {

struct UserDataSetOperation : OperationBase {
    DESCRIBED(UserDataSetOperation, OperationBase)

    explicit UserDataSetOperation(OrderedMap<std::string, std::string> data = {})
        : OperationBase("SetUserValue"), data(std::move(data)) {}
    // Delegates first, so that the wire name is set and the map is empty before the pair goes in.
    UserDataSetOperation(const std::string& key, const std::string& value) : UserDataSetOperation() {
        data.Set(key, value);
    }
    OperationResult Apply(IPlayerDataProvider& player) override;

    OrderedMap<std::string, std::string> data;
};

struct UserDataDeleteOperation : OperationBase {
    DESCRIBED(UserDataDeleteOperation, OperationBase)

    explicit UserDataDeleteOperation(std::vector<std::string> keys = {})
        : OperationBase("DeleteUserValue"), keys(std::move(keys)) {}
    // Wraps the key in a list of one, so both constructors fill `keys` alike.
    explicit UserDataDeleteOperation(const std::string& key) : UserDataDeleteOperation(std::vector{key}) {}
    OperationResult Apply(IPlayerDataProvider& player) override;

    std::vector<std::string> keys;
};

} // namespace ClientOperations
