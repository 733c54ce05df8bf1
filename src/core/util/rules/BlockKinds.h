/*
 * Gives a level's materials, goals, box contents and block types their numbers, and lists their
 * names for use as text. BlockSelection is a set of bits, which the operators below combine; the
 * other enums hold a single value. Values already in use must keep their numbers.
 */
#pragma once

#include "engine/reflect/Enum.h"

// What a level's blocks are made of, hold and count towards. Level files store these numbers.

enum class BlockMaterial { None, Metal, Wood, Glass, Jelly, Indestructible };
ENUM_NAMES(BlockMaterial, None, Metal, Wood, Glass, Jelly, Indestructible)

enum class GoalType { None = -1, DestroyToCollect, DropToBreak, ReleaseUpwards, Light = 7, Firefly };
// The numbers run -1, 0, 1, 2, then 7 and 8. Light's explicit 7 keeps it and Firefly in place if a
// goal is added before them.
ENUM_NAMES(GoalType, None, DestroyToCollect, DropToBreak, ReleaseUpwards, Light, Firefly)

// A set of the kinds that a mystery box may hold.
enum class BlockSelection {
    // With all bits set, & with any kind gives that kind back. It is not equal to All, which is
    // the sum of the nine flags from 1 to 256.
    Everything = -1,
    None = 0,
    BlockMaterial = 1,
    BlockJelly = 2,
    Hatchling = 4,
    HatchlingCage = 8,
    HatchlingBalloon = 16,
    HatchlingJelly = 32,
    BuilderPig = 64,
    TNT = 128,
    ExtraMove = 256,
    All = 511,
};
ENUM_NAMES(BlockSelection, Everything, None, BlockMaterial, BlockJelly, Hatchling, HatchlingCage, HatchlingBalloon,
           HatchlingJelly, BuilderPig, TNT, ExtraMove, All)

constexpr BlockSelection operator|(BlockSelection a, BlockSelection b) {
    return static_cast<BlockSelection>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr BlockSelection operator&(BlockSelection a, BlockSelection b) {
    return static_cast<BlockSelection>(static_cast<int>(a) & static_cast<int>(b));
}

constexpr BlockSelection operator~(BlockSelection set) {
    // Also sets the bits above the named kinds: ~TNT is -129, and & All brings that to 383, the
    // other eight kinds.
    return static_cast<BlockSelection>(~static_cast<int>(set));
}

namespace Core {

// Numbered by position, None 0 to ExtraMove 9, so an entry put in the middle would renumber those
// after it.
enum class BlockType {
    None,
    Block,
    Hatchling,
    HatchlingCage,
    HatchlingBalloon,
    BuilderPigBox,
    TNT,
    Coin,
    Firefly,
    ExtraMove,
};
ENUM_NAMES(BlockType, None, Block, Hatchling, HatchlingCage, HatchlingBalloon, BuilderPigBox, TNT, Coin, Firefly,
           ExtraMove)

} // namespace Core
