/*
 * Lists the fields of the set and delete operations for reflection. Apply hands the whole
 * operation to the player's UserData and returns its result, so the change itself is made there.
 */
#include "backend/operations/UserDataOperations.h"

#include "backend/operations/IPlayerDataProvider.h"
#include "backend/profile/UserData.h"
#include "engine/reflect/Describe.h"

namespace ClientOperations {

DESCRIBE(UserDataSetOperation) {
    FIELDS(data);
}

OperationResult UserDataSetOperation::Apply(IPlayerDataProvider& player) {
    return player.UserData().ApplyOperation(*this);
}

DESCRIBE(UserDataDeleteOperation) {
    FIELDS(keys);
}

OperationResult UserDataDeleteOperation::Apply(IPlayerDataProvider& player) {
    return player.UserData().ApplyOperation(*this);
}

} // namespace ClientOperations
