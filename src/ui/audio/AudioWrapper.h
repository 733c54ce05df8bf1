#pragma once

#include <optional>
#include <string>

#include "engine/base/Ref.h"

class SceneObject;

// The only way in which game code makes sound. An emitter is the scene object that a sound comes from, and whose
// switches and parameters apply to it. Times are unscaled.
class IAudioWrapper {
public:
    virtual ~IAudioWrapper() = default;

    // An event that is not in the event table is dropped with a warning. A delay of 0 takes the table's.
    virtual void PostEvent(const std::string& eventName, Ref<SceneObject> emitter = {}, float delaySeconds = 0) = 0;
    virtual void StopPlayingEvent(const std::string& eventName, Ref<SceneObject> emitter = {},
                                  int fadeMilliseconds = 0) = 0;
    virtual void SetParameter(const std::string& name, float value, Ref<SceneObject> object = {}) = 0;
    virtual void SetSwitch(const std::string& group, const std::string& name, Ref<SceneObject> object) = 0;
    // With a duration, the group goes to `resetState` afterwards, whatever it was set to meanwhile.
    virtual void SetState(const std::string& group, const std::string& state, float durationSeconds = 0,
                          const std::string& resetState = "None") = 0;

    virtual std::optional<std::string> GetSoundbankName(const std::string& eventName) const = 0;
    virtual bool IsBankLoaded(const std::string& bankName) const = 0;
    virtual void LoadBank(const std::string& bankName) = 0;
    virtual void UnLoadBank(const std::string& bankName) = 0;
    virtual void ClearBanks() = 0;

    // These silence buses; they stop nothing and save nothing.
    virtual void MuteSFX(bool mute = false) = 0;
    virtual void MuteMusic(bool mute = false) = 0;
    virtual void MuteAmbience(bool mute = false) = 0;
};

// Holds the wrapper in use, which comes with the template "AudioManager".
class AudioWrapper {
public:
    // State groups of the mixer. The first two are also the device settings that hold the player's choice.
    static constexpr const char* MUTE_MUSIC_KEY = "MuteMusic";
    static constexpr const char* MUTE_SFX_KEY = "MuteSFX";
    static constexpr const char* MUTE_AMBIENCE_KEY = "MuteAmbience";

    // Before a wrapper has woken and after it is destroyed, this is one that ignores what it is told.
    static IAudioWrapper& Instance();
    static void SetInstance(Ref<IAudioWrapper> wrapper);

    // Flips the player's choice to mute music (MUTE_MUSIC_KEY) or effects (MUTE_SFX_KEY), keeps it for later runs and
    // applies it. Gives whether that sound is muted now.
    static bool ToggleStoredMute(const char* key);

    // The clock of delays, cooldowns and banks.
    static float GetTimeInSeconds();
};
