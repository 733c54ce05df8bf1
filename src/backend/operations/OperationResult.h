/*
 * Names the outcomes of applying an operation and of playing a level, with reflected names.
 */
#pragma once

#include "engine/reflect/Enum.h"

namespace ClientOperations {

enum class OperationResult { Unknown, Succeed, Fail };
ENUM_NAMES(OperationResult, Unknown, Succeed, Fail)

enum class LevelCompletionResult { Success, Fail };
ENUM_NAMES(LevelCompletionResult, Success, Fail)

} // namespace ClientOperations
