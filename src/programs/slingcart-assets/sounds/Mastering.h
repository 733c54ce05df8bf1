#pragma once

#include "engine/audio/Waveform.h"

// The finishing that every sound gets.
namespace Mastering {

Waveform ToMono(const Waveform& sound);
void Amplify(Waveform& sound, float factor);
// Takes out what is too low to hear but would use up the headroom.
void RemoveRumble(Waveform& sound);
// Cuts the silence at the end, and fades into the cut.
void TrimTail(Waveform& sound);
// Makes it exactly that long, with whatever rings on past the end laid over the start.
void FoldIntoLoop(Waveform& sound, float seconds);
// Brings the loudest moment, or a loop's average, to the common loudness plus `levelDecibels`, but never into clipping.
void Normalise(Waveform& sound, bool loops, float levelDecibels);

} // namespace Mastering
