/*
 * Lists the fields of an operation and its configuration ids for reflection, where `opID` is
 * called "id" and `action` "type".
 */
#include "backend/operations/OperationBase.h"

#include "engine/reflect/Describe.h"

DESCRIBE(ConfigurationIdData) {
    FIELDS(gameConfigId, rewardConfigId, shopConfigId);
}

namespace ClientOperations {

DESCRIBE(OperationBase) {
    type.Field("id", &Self::opID).Field("type", &Self::action);
    FIELDS(configs, configSignature, timestamp, version);
    OPTIONAL_FIELDS(device);
}

} // namespace ClientOperations
