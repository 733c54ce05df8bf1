#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"
#include "ui/audio/AudioEvent.h"
#include "ui/audio/AudioWrapper.h"

class Camera;
struct AudioHandle;

// Stands between the game's requests and the mixer. It applies the event table's probabilities, cooldowns and delays,
// has banks loaded on demand, and keeps a listener on the main camera. It lives for the whole run.
class EngineAudioWrapper : public Behaviour, public IAudioWrapper {
    DESCRIBED(EngineAudioWrapper, Behaviour)

public:
    static constexpr const char* EVENTDATA_FILE_LOC = "Audio/AudioEventData";

    void PostEvent(const std::string& eventName, Ref<SceneObject> emitter, float delaySeconds) override;
    void StopPlayingEvent(const std::string& eventName, Ref<SceneObject> emitter, int fadeMilliseconds) override;
    void SetParameter(const std::string& name, float value, Ref<SceneObject> object) override;
    void SetSwitch(const std::string& group, const std::string& name, Ref<SceneObject> object) override;
    void SetState(const std::string& group, const std::string& state, float durationSeconds,
                  const std::string& resetState) override;

    std::optional<std::string> GetSoundbankName(const std::string& eventName) const override;
    bool IsBankLoaded(const std::string& bankName) const override;
    void LoadBank(const std::string& bankName) override;
    void UnLoadBank(const std::string& bankName) override;
    void ClearBanks() override;

    void MuteSFX(bool mute) override;
    void MuteMusic(bool mute) override;
    void MuteAmbience(bool mute) override;
    Routine MuteSFXWithDelay(bool mute, float seconds);

    // Null when the table has no such event.
    const AudioEvent* GetAudioEvent(const std::string& eventName) const;

private:
    void OnAwake() override;
    void OnFrame() override;
    void OnDestroy() override;

    bool LoadEventData();
    void CreateListener();
    void RefreshListener();
    void OnActiveSceneChanged();
    void SetMuted(const char* group, bool mute);
    Ref<SceneObject> EmitterOrSelf(Ref<SceneObject> emitter) const;
    Routine Post(AudioEvent event, Ref<SceneObject> emitter, float delaySeconds);
    // A delay of 0 is the event's own.
    static float DueTime(const AudioEvent& event, float delaySeconds);
    Routine PostWhenDue(std::string eventName, Ref<SceneObject> emitter, std::shared_ptr<AudioHandle> handle,
                        float due);
    void Play(const std::string& eventName, const Ref<SceneObject>& emitter, std::shared_ptr<AudioHandle> handle);

    bool m_is2dListener = false;
    // How far the listener stands off the camera, in world units.
    float m_smoothPan = 25;
    std::vector<AudioEventPreset> m_audioEventPresets;
    std::vector<AudioEventConfig> m_customEventConfigs;

    bool m_isInitialized = false;
    AudioEvent::Table m_eventData;
    Ref<Camera> m_mainCamera;
    Ref<SceneObject> m_listener;
    bool m_isListenerPositioned = false;
};
