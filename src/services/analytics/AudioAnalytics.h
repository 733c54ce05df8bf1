#pragma once

#include <cstdint>
#include <string>
#include "engine/scene/Behaviour.h"

// Measures how the game is heard: the average game and device volumes, and how long sound was audible, muted or in
// headphones. It leaves out the first seconds, and sends what it gathered as "audio_events" once after a short
// while, then every ten minutes, and whenever the game announces another context. All times are real seconds.
class AudioAnalytics : public Behaviour {
    DESCRIBED(AudioAnalytics, Behaviour)

public:
    static constexpr const char* VERSION = "v2.1.0";
    static constexpr float WarmupSeconds = 10;
    static constexpr float FirstFlushSeconds = 50;
    static constexpr float FlushSeconds = 600;
    static constexpr float SampleSeconds = 0.0625f;
    // Updates closer together than this are left for later.
    static constexpr double UpdateSeconds = 0.1;
    static constexpr int DeviceStatusCycle = 16;

    // A short name of what the player is doing, such as "menu" or "metagame". The same one again changes nothing.
    static void AnnounceGameContextChange(const std::string& context);
    static std::string GameContext();
    static std::string GetVersion() { return VERSION; }
    // A computer has no audible test of its own to ask.
    static bool KestromAudioIosAudibleTestIsPlaying() { return false; }
    static float KestromAudioIosAudibleTestGetElapsed() { return 0; }

    void ResetSessionData();
    void SampleVolumes();
    // The device's media volume and headset; it tells of no casting or Bluetooth output.
    void UpdateDeviceStatus();
    void Flush();

private:
    void OnStart() override;
    void OnFrame() override;

    bool m_hardware_muted = false;
    bool m_headphones_on = false;
    bool m_cast_on = false;
    bool m_bluetooth_speakers_on = false;
    bool m_bluetooth_headphones_on = false;
    std::int32_t m_media_volume = 100;

    float m_warmup_timer = WarmupSeconds;
    float m_flush_timer = 60;
    double m_update_time = 0;
    float m_seconds_to_next_audio_sample = 0;

    float m_avg_count = 0;
    float m_avg_ambient_volume_sum = 0;
    float m_avg_sfx_volume_sum = 0;
    float m_avg_music_volume_sum = 0;
    float m_avg_device_media_volume_sum = 0;

    float m_session_time = 0;
    float m_audio_measured_time = 0;
    float m_audio_active_time = 0;
    float m_muted_hardware_time = 0;
    float m_muted_ambient_time = 0;
    float m_muted_sfx_time = 0;
    float m_muted_music_time = 0;
    float m_headphones_time = 0;
    float m_cast_time = 0;
    float m_bluetooth_total_time = 0;
    float m_bluetooth_headphones_time = 0;

    std::int32_t m_device_status_update_cycle = 0;
};
