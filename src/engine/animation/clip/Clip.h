#pragma once

#include "engine/animation/keys/Keys.h"
#include "engine/animation/keys/Schedule.h"
#include "engine/base/Ref.h"
#include "engine/scene/Asset.h"

// The keys of one property of one object.
struct ClipChannel {
    enum class Property { X, Y, Move, Turn, Scale, ScaleX, ScaleY, Alpha, Tint, Sprite, Active, Field };

    // From the object that plays the clip; empty for that object itself.
    std::string path;
    Property property = Property::X;
    // For Property::Field.
    std::string componentType;
    std::string field;
    Keys keys;
};

// An animation of scene objects: their places, colours, sprites and fields, and calls to their methods. The file
// format is in docs/engine/animation.md.
class Clip : public Asset {
public:
    // Throws JsonError, saying what is wrong and where.
    Clip(std::string name, const Json& source);
    // Where data wants a clip, it may give the name of a file or the clip itself.
    static Ref<Clip> FromData(const std::string& name, const Json& nameOrSource);

    float Length() const { return m_schedule.length; }
    bool Loops() const { return m_loops; }
    const Schedule& GetSchedule() const { return m_schedule; }
    const std::vector<ClipChannel>& Channels() const { return m_channels; }

private:
    void ReadChannels(const std::string& target, const Json& phrase);

    Schedule m_schedule;
    bool m_loops = false;
    std::vector<ClipChannel> m_channels;
};
