/*
 * Collects the enums shared by level flow, boosters and tutorials, in nested namespaces so that
 * short names do not clash. Those with an ENUM_NAMES line can also be turned into text.
 */
#pragma once

#include "core/util/rules/LevelType.h"
#include "engine/reflect/Enum.h"

namespace CoreEnums {

// Below 100, how a level was entered; from 100, how an attempt ended.
enum class Screens { Map, FailRetry, PauseRetry, Completed = 100, Failed, Pause };
// The values are 0 to 2 and 100 to 102, which leaves room for more ways of entering before
// Completed.
ENUM_NAMES(Screens, Map, FailRetry, PauseRetry, Completed, Failed, Pause)

namespace Level {
using LevelType = ::LevelType;
// None is -1 so that BuiltIn starts at 0.
enum class LevelContentType { None = -1, BuiltIn, SkerryAssets };
ENUM_NAMES(LevelContentType, None, BuiltIn, SkerryAssets)
enum class DifficultyLabelType { Normal, Hard, VeryHard };
// A separate type from the global GoalType in BlockKinds.h; inside this namespace the plain name
// means this one.
enum class GoalType { Rescue, Collect };
enum class GoalTarget { Matchable, Spawnable, LevelObject };
} // namespace Level

namespace Booster {
enum class BlastFlag { None, Horizontal, Vertical, FourWay, Circle };
enum class BoosterFormType { Matched, Fused, WinStreak, PreLevel, Unfrozen, PrePlaced };
enum class BoosterActivationType { UserActivated, ChainReaction };
} // namespace Booster

namespace Tutorial {
enum class TutorialStepType { WaitForUserInput, MakeMatch, CreateCobb, CreateFlick, CreateTumbo, ExplodeBooster };
enum class PointerType { None, Arrow, Finger };
} // namespace Tutorial

} // namespace CoreEnums
