/*
 * Gives each kind of character its own controller type, with clip and skin names as compile-time
 * constants. Callers pass these to the inherited playback methods or to SetSkin, and nothing here
 * checks that the rig has them. The exceptions are the canvas controller, which refuses sorting
 * layers, and the summoner, whose clip name is data.
 */
#pragma once

#include "level/objects/animation/AnimationSkeletonController.h"

#include <array>
#include <string>

// The controllers that add little more than the names in their character's rig.

class GenericSkeletonAnimationController : public AnimationSkeletonController {
    DESCRIBED(GenericSkeletonAnimationController, AnimationSkeletonController)
};

// For a rig under a canvas, which paints it in tree order.
class GenericUISkeletonAnimationController : public AnimationSkeletonController {
    DESCRIBED(GenericUISkeletonAnimationController, AnimationSkeletonController)

public:
    // Throws std::logic_error.
    void SetSortingLayer(const std::string& layer, int order) override;
};

class ParachuteAnimationSkeletonController : public AnimationSkeletonController {
    DESCRIBED(ParachuteAnimationSkeletonController, AnimationSkeletonController)

public:
    static constexpr const char* Idle01 = "Parachute_Fall_Idle_01";
    static constexpr const char* Idle02 = "Parachute_Fall_Idle_02";
    static constexpr const char* Idle03 = "Parachute_Fall_Idle_03";
};

// The firefly's clips; its mother's rig has them all, and one idle more.
struct FireflyAnimations {
    // These are static, so inheriting the struct beside the controller adds names but no state.
    static constexpr const char* Idle01 = "Idle_01";
    static constexpr const char* Idle02 = "Idle_02";
    static constexpr const char* Idle03 = "Idle_03";
    static constexpr const char* Reaction = "Reaction";
};

class FireflyAnimationSkeletonController : public AnimationSkeletonController, public FireflyAnimations {
    DESCRIBED(FireflyAnimationSkeletonController, AnimationSkeletonController)
};

// The shared clips come from the second base: Idle02 is found there as "Idle_02", just as for the
// firefly.
class FireflyMamaAnimationSkeletonController : public AnimationSkeletonController, public FireflyAnimations {
    DESCRIBED(FireflyMamaAnimationSkeletonController, AnimationSkeletonController)

public:
    static constexpr const char* Idle04 = "Idle_04";
};

class HatchlingsAnimationSkeletonController : public AnimationSkeletonController {
    DESCRIBED(HatchlingsAnimationSkeletonController, AnimationSkeletonController)

public:
    static constexpr const char* IceActivated = "IceActivated";
    static constexpr const char* IceIdle = "IceIdle_01";
    static constexpr const char* Idle = "Idle";
    // By hatchling type.
    static constexpr std::array<const char*, 4> Skins{"Blue", "Purple", "Yellow", "Pink"};
    // Valid indexes are 0 and 1; the array's subscript operator does not check them.
    static constexpr std::array<const char*, 2> SavedAnimations{"Saved_01", "Saved_02"};
};

// Nothing here chains the three clips, so their order is up to the caller.
class MaskAnimationSkeletonController : public AnimationSkeletonController {
    DESCRIBED(MaskAnimationSkeletonController, AnimationSkeletonController)

public:
    static constexpr const char* Idle = "Idle";
    static constexpr const char* Reveal = "Reveal";
    static constexpr const char* RevealEnd = "RevealEnd";
};

class PinataAnimationSkeletonController : public AnimationSkeletonController {
    DESCRIBED(PinataAnimationSkeletonController, AnimationSkeletonController)

public:
    static constexpr const char* Idle = "Idle";
};

class ConstructionBoxSkeletonController : public AnimationSkeletonController {
    DESCRIBED(ConstructionBoxSkeletonController, AnimationSkeletonController)

public:
    // The value differs from the "Idle" of the mask, piñata and hatchlings controllers, so take
    // the name from the controller's own class.
    static constexpr const char* Idle = "BoxIdle";
};

class SummonerAnimationSkeletonController : public AnimationSkeletonController {
    DESCRIBED(SummonerAnimationSkeletonController, AnimationSkeletonController)

public:
    // Clears the other tracks and plays the clip once, as PlayAnimationAsObservable does. With an
    // empty name an error is logged and the stream never ticks.
    Observable<> PlayActivateAnimation() { return PlayAnimationAsObservable(m_activate); }

private:
    // Filled through the described fields, so the clip can change without a change of code.
    std::string m_activate;
};
