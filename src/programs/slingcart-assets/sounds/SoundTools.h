#pragma once

#include <string>

#include "engine/audio/Waveform.h"

// The outside programs that the sound step runs, and the room that it adds. Each throws AssetError with what the
// program said.
namespace SoundTools {

// Plays an ABC tune on General MIDI instruments, in stereo. A bar of the wrong length is an error.
Waveform PlayTune(const std::string& abc);
// `size` runs from 0, a cupboard, to 1, a hall.
Waveform AddRoom(Waveform sound, float size);

} // namespace SoundTools
