#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Waveform.h"
#include "engine/base/Owner.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"

class SceneObject;
class SoundBank;

// Plays named events from the loaded banks, steered by states, switches and parameters. It runs on unscaled time and
// behaves the same with or without a sound device. An emitter is the scene object that a sound comes from; a sound
// outlives its emitter unless it loops.
namespace Mixer {

using PlayingId = std::uint64_t;
constexpr PlayingId InvalidPlayingId = 0;

// Without this call the run is silent. False when the machine has no sound device.
bool OpenSpeakers();
// Until StopRecording(), every frame is mixed into memory in place of the speakers.
void StartRecording();
Waveform StopRecording();
// Holds all sound where it is.
void Suspend();
void Wake();

// Every bank of the build, loaded or not.
std::vector<Ref<SoundBank>> Banks();
// Stops all sound and unloads every bank but "Init".
void ClearBanks();

// Answers InvalidPlayingId when no loaded bank has the event. `onEnded` runs on the main thread, in the frame in which
// the last of its sounds ends.
PlayingId Post(const std::string& event, Ref<SceneObject> emitter = {}, Owner owner = {},
               std::function<void()> onEnded = {});
// Stops the event on that emitter only.
void Stop(const std::string& event, Ref<SceneObject> emitter = {}, int fadeMilliseconds = 0);
void StopAll();
bool IsPlaying(PlayingId id);
// Whether any event is still playing on that emitter.
bool IsSounding(Ref<SceneObject> emitter);
// The events that are playing and not fading out, oldest first.
std::vector<std::string> PlayingEvents();
// The clips that they play and that are not fading out, such as "ruins_theme".
std::vector<std::string> PlayingClips();
Signal<const std::string&>& Posted();

// A group that was never set is "None", and a parameter 0.
void SetState(const std::string& group, const std::string& state);
std::string State(const std::string& group);
void SetSwitch(const std::string& group, const std::string& value, Ref<SceneObject> emitter);
// False for a value that is not a finite number.
bool SetParameter(const std::string& name, float value, Ref<SceneObject> emitter = {});
float Parameter(const std::string& name, Ref<SceneObject> emitter = {});

// Sounds on a spatial bus lean towards the side of the listener that their emitter is on.
void SetListener(Ref<SceneObject> listener);

} // namespace Mixer
