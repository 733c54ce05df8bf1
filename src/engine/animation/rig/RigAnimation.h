#pragma once

#include "engine/animation/keys/Keys.h"
#include "engine/animation/keys/Schedule.h"

// What the animations have made of one bone, relative to how the rig places it.
struct BonePose {
    static constexpr int OwnPicture = -1;
    static constexpr int NoPicture = -2;

    // In art pixels.
    Vector2 offset{0};
    float turn = 0;
    Vector2 scale{1};
    Vector3 tint{1};
    float alpha = 1;
    // One of the rig's pictures, or one of the constants above.
    int picture = OwnPicture;

    void MixToward(const BonePose& other, float weight);
};

// The keys of one property of one bone.
struct RigChannel {
    enum class Property { X, Y, Move, Turn, Scale, ScaleX, ScaleY, Alpha, Tint, Sprite };

    void Apply(BonePose& pose, float time, float weight) const;

    std::string boneName;
    Property property = Property::X;
    Keys keys;
    // Set by the rig that plays it: the bone's index and, for sprites, each key's picture.
    int bone = 0;
    std::vector<int> pictures;
};

struct RigAnimation {
    // Adds an authored animation's channels and events, in place of those of the same name that it has.
    void Read(const Json& source);
    void Apply(std::vector<BonePose>& pose, float time, float weight) const;
    float Duration() const { return schedule.length; }

    std::string name;
    Schedule schedule;
    std::vector<RigChannel> channels;
};
