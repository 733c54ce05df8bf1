#pragma once

#include "engine/audio/Waveform.h"

// The echoes of a room, worked out as sox's reverb effect works them out (eight damped combs and four all-passes for
// each side, after freeverb), with its arithmetic in the same order, in single precision, and nothing fused: sox's
// own build fuses multiply-adds on ARM and not on x86-64, and then a sound echoes to other samples on a phone.
// The sound goes in and comes out at 16 bits, as it did through sox.
namespace Reverb {

struct Room {
    // Each in per cent: how long the echoes ring, how soon the highs die away, and how large the room is.
    double reverberance = 50;
    double damping = 50;
    double scale = 100;
    double preDelayMilliseconds = 0;
    double wetDecibels = 0;
    double tailSeconds = 0;
};

// A stereo sound is echoed with its two sides' rooms a little apart; each channel of another is echoed alone.
Waveform AddRoom(const Waveform& sound, const Room& room);

} // namespace Reverb
