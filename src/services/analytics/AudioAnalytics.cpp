/*
 * Samples the game and device volumes, adds up how long each audio state lasted, and sends the
 * totals through AnalyticsManager. OnFrame drives it all: it samples when due, waits out the
 * warm-up, adds the elapsed time to the timers that apply, and flushes when the flush timer runs
 * out or the context has changed. The static functions work on s_shared, so the game can announce
 * a context without holding the component.
 */
#include "services/analytics/AudioAnalytics.h"

#include "engine/base/Format.h"
#include "engine/base/PerRun.h"
#include "engine/device/Device.h"
#include "engine/device/IDevice.h"
#include "engine/device/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/AudioWrapper.h"

DESCRIBE(AudioAnalytics) {
    STATE(m_warmup_timer, m_flush_timer, m_avg_count, m_session_time, m_media_volume, m_hardware_muted);
}

namespace {

// What outlives the component: the game's volumes in percent, and the context now and the one the data was
// gathered in.
struct Shared {
    float m_soft_volume_percentage_ambient = 0;
    float m_soft_volume_percentage_sfx = 0;
    float m_soft_volume_percentage_music = 0;
    std::string m_game_context = "menu";
    std::string m_previous_game_context = "menu";
};

PerRun<Shared> s_shared;

// Cuts off the fraction without rounding: 59.9 becomes "59".
std::string Whole(float value) {
    return ToText(static_cast<std::int64_t>(value));
}

} // namespace

void AudioAnalytics::AnnounceGameContextChange(const std::string& context) {
    if (context == s_shared->m_game_context) return;
    // Going from "menu" to "metagame" leaves "menu" as the previous context. OnFrame sees that the
    // two differ and sends the data gathered so far under "menu".
    s_shared->m_previous_game_context = std::exchange(s_shared->m_game_context, context);
}

std::string AudioAnalytics::GameContext() {
    return s_shared->m_game_context;
}

// Clears the sums and times of one send. m_session_time is left out on purpose of the caller: it
// runs on across sends, and OnStart sets it to 0 itself.
void AudioAnalytics::ResetSessionData() {
    m_avg_count = 0;
    m_avg_ambient_volume_sum = m_avg_sfx_volume_sum = m_avg_music_volume_sum = m_avg_device_media_volume_sum = 0;
    m_audio_measured_time = m_audio_active_time = m_muted_hardware_time = m_muted_ambient_time = m_muted_sfx_time =
        m_muted_music_time = m_headphones_time = m_cast_time = m_bluetooth_total_time = m_bluetooth_headphones_time = 0;
}

void AudioAnalytics::OnStart() {
    m_update_time = Time::RealNow();
    ResetSessionData();
    m_session_time = 0;
    m_warmup_timer = WarmupSeconds;
    // This timer stands still during the warm-up, so the first timed send comes about 10 + 50 = 60
    // seconds after the start.
    m_flush_timer = FirstFlushSeconds;
}

void AudioAnalytics::OnFrame() {
    const double now = Time::RealNow();
    if (now - m_update_time < UpdateSeconds) return;
    // The stored time moves on only when an update is let through, so the skipped frames are
    // included. With frames of 16 ms the seventh gets through, with a diff of 0.112.
    const auto diff = static_cast<float>(now - std::exchange(m_update_time, now));

    // An update takes off at least 0.1, more than the 0.0625 set after a sample, so every second
    // update takes a sample.
    if (m_seconds_to_next_audio_sample > 0) {
        m_seconds_to_next_audio_sample -= diff;
    } else {
        SampleVolumes();
    }

    if (m_warmup_timer > 0) {
        m_warmup_timer -= diff;
        // Sampling went on during the warm-up, so what it added is thrown away. The update that
        // ends the warm-up isn't timed either.
        if (m_warmup_timer <= 0) ResetSessionData();
        return;
    }

    const Shared& volumes = *s_shared;
    m_session_time += diff;
    m_audio_measured_time += diff;
    const bool gameAudible = volumes.m_soft_volume_percentage_ambient > 0 || volumes.m_soft_volume_percentage_sfx > 0 ||
                             volumes.m_soft_volume_percentage_music > 0;
    if (m_media_volume > 0 && gameAudible && !m_hardware_muted) m_audio_active_time += diff;
    if (m_hardware_muted) m_muted_hardware_time += diff;
    if (volumes.m_soft_volume_percentage_ambient <= 0) m_muted_ambient_time += diff;
    if (volumes.m_soft_volume_percentage_sfx <= 0) m_muted_sfx_time += diff;
    if (volumes.m_soft_volume_percentage_music <= 0) m_muted_music_time += diff;
    if (m_headphones_on || m_bluetooth_headphones_on) m_headphones_time += diff;
    if (m_cast_on) m_cast_time += diff;
    if (m_bluetooth_headphones_on) {
        m_bluetooth_headphones_time += diff;
        m_bluetooth_total_time += diff;
    } else if (m_bluetooth_speakers_on) {
        m_bluetooth_total_time += diff;
    }

    m_flush_timer -= diff;
    if (m_flush_timer <= 0 || volumes.m_previous_game_context != volumes.m_game_context) {
        // Set before the flush, so a send that fails on the timer waits a full period. After a
        // context change the contexts still differ, and the next update tries again.
        m_flush_timer = FlushSeconds;
        Flush();
    }
}

void AudioAnalytics::SampleVolumes() {
    // The device is asked on one sample and then skipped for 16, so on every 17th. At two updates
    // per sample that is 34 updates, or at least 3.4 seconds.
    if (m_device_status_update_cycle < 1) {
        UpdateDeviceStatus();
        m_device_status_update_cycle = DeviceStatusCycle;
    } else {
        --m_device_status_update_cycle;
    }

    Shared& volumes = *s_shared;
    // The stored number is a mute switch, not a level: below 1 counts as 100 percent, anything
    // else as 0. Ambient sound has no key here and follows the effects.
    volumes.m_soft_volume_percentage_sfx = KeyValueStore::GetInt(AudioWrapper::MUTE_SFX_KEY) < 1 ? 100 : 0;
    volumes.m_soft_volume_percentage_music = KeyValueStore::GetInt(AudioWrapper::MUTE_MUSIC_KEY) < 1 ? 100 : 0;
    volumes.m_soft_volume_percentage_ambient = volumes.m_soft_volume_percentage_sfx;

    // One count divides all four sums, so each sample must add to every one of them.
    m_avg_count += 1;
    m_avg_ambient_volume_sum += volumes.m_soft_volume_percentage_ambient;
    m_avg_sfx_volume_sum += volumes.m_soft_volume_percentage_sfx;
    m_avg_music_volume_sum += volumes.m_soft_volume_percentage_music;
    m_avg_device_media_volume_sum += static_cast<float>(m_media_volume);
    m_seconds_to_next_audio_sample = SampleSeconds;
}

void AudioAnalytics::UpdateDeviceStatus() {
    m_headphones_on = m_cast_on = m_bluetooth_speakers_on = m_bluetooth_headphones_on = false;
    m_media_volume = 100;
    m_hardware_muted = false;
    const IDevice& device = Device::Current();
    m_media_volume = device.MediaVolume();
    m_headphones_on = device.HasHeadset();
    m_hardware_muted = m_media_volume <= 0;
}

void AudioAnalytics::Flush() {
    // Without a sample there is nothing to divide by. The contexts are left as they are, so a
    // pending change is still sent later.
    if (m_avg_count <= 0) return;
    try {
        AnalyticsManager::Parameters parameters;
        parameters.Set("avg_ambient_volume", Whole(m_avg_ambient_volume_sum / m_avg_count));
        parameters.Set("avg_sfx_volume", Whole(m_avg_sfx_volume_sum / m_avg_count));
        parameters.Set("avg_music_volume", Whole(m_avg_music_volume_sum / m_avg_count));
        parameters.Set("avg_device_media_volume", Whole(m_avg_device_media_volume_sum / m_avg_count));
        parameters.Set("session_time", Whole(m_session_time));
        parameters.Set("audio_measured_time", Whole(m_audio_measured_time));
        parameters.Set("audio_active_time", Whole(m_audio_active_time));
        parameters.Set("muted_hardware_time", Whole(m_muted_hardware_time));
        parameters.Set("muted_ambient_time", Whole(m_muted_ambient_time));
        parameters.Set("muted_sfx_time", Whole(m_muted_sfx_time));
        parameters.Set("muted_music_time", Whole(m_muted_music_time));
        parameters.Set("headphones_time", Whole(m_headphones_time));
        parameters.Set("game_context", s_shared->m_previous_game_context);
        parameters.Set("cast_time", Whole(m_cast_time));
        parameters.Set("bluetooth_total_time", Whole(m_bluetooth_total_time));
        parameters.Set("bluetooth_headphones_time", Whole(m_bluetooth_headphones_time));
        parameters.Set("version", VERSION);
        AnalyticsManager::SendAnalyticEvent("audio_events", std::move(parameters));
        // Reached only if nothing was thrown. Otherwise the sums and the previous context are kept
        // for the next try.
        ResetSessionData();
        s_shared->m_previous_game_context = s_shared->m_game_context;
    } catch (const std::exception&) {
        // The next send carries what this one could not.
    }
}
