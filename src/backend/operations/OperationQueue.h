#pragma once

#include "backend/operations/OperationBase.h"
#include "engine/base/Json.h"

#include <memory>
#include <vector>

namespace ClientOperations {

// In order of their ids.
using OperationQueue = std::vector<std::shared_ptr<OperationBase>>;

// An operation from its JSON, as the kind that its "type" names; null for an unknown kind. Throws JsonError.
std::shared_ptr<OperationBase> ReadOperation(const Json& json);

// The form in the save file: a list for each of the common kinds, and one for all the others.
std::string SaveQueue(const OperationQueue& queue);
// Throws JsonError.
OperationQueue RestoreQueue(const std::string& text);

} // namespace ClientOperations
