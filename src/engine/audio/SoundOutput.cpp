/*
 * Turns the described voices into OpenAL sources, on the default device or on a loopback device
 * that renders into memory. A voice gets its source at the first Follow that finds its clip
 * decoded, and later calls only adjust that source. Release moves the source to a second list,
 * from which Advance deletes it once it has stopped. Clips are kept by name until the end, so
 * voices with the same clip share one buffer. The context is set per thread, so the methods that
 * touch sources or buffers set it first.
 */
#include "engine/audio/SoundOutput.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <map>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

namespace {

// Longer clips are decoded on a worker, and join in when they are ready.
constexpr float LongClipSeconds = 5;
// A voice that is younger than this starts from its first sample, so that no attack is lost.
constexpr float LateStartSeconds = 0.25f;
constexpr int Stereo = 2;

class OpenAlOutput final : public SoundOutput {
public:
    // Takes over the device and the context; the destructor gives both back.
    OpenAlOutput(ALCdevice* device, ALCcontext* context, bool records, ClipReader reader)
        : m_device(device), m_context(context), m_records(records), m_reader(std::move(reader)) {
        m_recording.channels = Stereo;
    }

    ~OpenAlOutput() override {
        // The order matters: OpenAL refuses to delete a buffer that a source still holds, so all
        // sources go first. A clip that was never uploaded has buffer 0, which deletion ignores.
        alcSetThreadContext(m_context);
        for (const auto& [voice, source] : m_sources)
            alDeleteSources(1, &source);
        for (const ALuint source : m_ringingOut)
            alDeleteSources(1, &source);
        for (const auto& [name, clip] : m_clips)
            alDeleteBuffers(1, &clip.buffer);
        // The context must not be current while it is destroyed, and the device can close only
        // once its context is gone.
        alcSetThreadContext(nullptr);
        alcDestroyContext(m_context);
        alcCloseDevice(m_device);
    }

    void Follow(const Voice& voice) override {
        alcSetThreadContext(m_context);
        // While the clip is still decoding the buffer is 0 and nothing starts; the voice's next
        // Follow tries again.
        if (const auto found = m_sources.find(voice.id); found != m_sources.end())
            Apply(found->second, voice);
        else if (const ALuint buffer = BufferOf(voice))
            Start(buffer, voice);
    }

    void Release(std::uint64_t voice, bool cut) override {
        // A voice that never got a source has nothing to release.
        const auto released = m_sources.extract(voice);
        if (!released) return;
        alcSetThreadContext(m_context);
        if (cut) alSourceStop(released.mapped());
        m_ringingOut.push_back(released.mapped());
    }

    void SetPaused(bool paused) override {
        // A recorder's device is left alone, since Record writes silence while paused.
        if (!m_records) paused ? alcDevicePauseSOFT(m_device) : alcDeviceResumeSOFT(m_device);
        m_paused = paused;
    }

    void Advance(float seconds) override {
        alcSetThreadContext(m_context);
        // Mixing comes first, so a source that runs out during this frame is deleted in the same
        // call.
        if (m_records) Record(Waveform::FramesIn(seconds));
        std::erase_if(m_ringingOut, DeleteIfStopped);
    }

    const Waveform& Recording() const override { return m_recording; }

private:
    struct Clip {
        std::future<Waveform> decoding;
        ALuint buffer = 0;
    };

    static bool DeleteIfStopped(ALuint source) {
        // A failed query leaves this value as it is, so the source then counts as stopped.
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) return false;
        alDeleteSources(1, &source);
        return true;
    }

    static void Apply(ALuint source, const Voice& voice) {
        // Plain stereo puts the two speakers 30 degrees to each side.
        const float side = voice.pan / 2;
        // The position lies on a unit circle ahead of the listener, where the default distance
        // model leaves the gain unchanged. A pan of 1 gives side 0.5 and depth -0.87, which is 30
        // degrees to the right. OpenAL places only mono clips this way.
        alSourcef(source, AL_GAIN, voice.gain);
        alSourcef(source, AL_PITCH, voice.pitch);
        alSource3f(source, AL_POSITION, side, 0, -std::sqrt(1 - side * side));
    }

    static ALuint Upload(const Waveform& waveform) {
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        // OpenAL copies the samples, so the waveform may go once this returns.
        alBufferData(buffer, waveform.channels == Stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
                     waveform.samples.data(), static_cast<ALsizei>(waveform.samples.size() * sizeof(float)),
                     Waveform::SampleRate);
        return buffer;
    }

    // 0 while the clip is still being decoded.
    ALuint BufferOf(const Voice& voice) {
        const auto [entry, isNew] = m_clips.try_emplace(voice.clip);
        Clip& clip = entry->second;
        if (isNew) {
            // A recorder decodes in place, so its mix does not depend on how fast a worker runs.
            const bool onWorker = !m_records && voice.clipSeconds > LongClipSeconds;
            // The reader runs here, on the calling thread; only the decoding can move to a worker.
            clip.decoding = std::async(onWorker ? std::launch::async : std::launch::deferred,
                                       [bytes = m_reader(voice.clip)] { return Waveform::Decode(bytes); });
        }
        // A deferred future reports that it is deferred, not a timeout, so get() decodes at once.
        // It also leaves the future invalid, so a clip is uploaded once, and it rethrows what
        // Decode threw.
        if (clip.decoding.valid() && clip.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::timeout)
            clip.buffer = Upload(clip.decoding.get());
        return clip.buffer;
    }

    void Start(ALuint buffer, const Voice& voice) {
        ALuint source = 0;
        alGenSources(1, &source);
        // Without a free source the voice is not entered in the map, so its next Follow tries
        // again.
        if (source == 0) return;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(source, AL_LOOPING, voice.loops);
        // The default maximum is 1, which would hold back a voice with a higher gain.
        alSourcef(source, AL_MAX_GAIN, 4);
        // A voice whose clip took 0.6 s to decode joins in at 0.6 s, while one at 0.1 s starts
        // from 0.
        alSourcef(source, AL_SEC_OFFSET, voice.position > LateStartSeconds ? voice.position : 0);
        Apply(source, voice);
        alSourcePlay(source);
        m_sources[voice.id] = source;
    }

    void Record(std::size_t frames) {
        const std::size_t end = m_recording.samples.size();
        // The new samples are zero, so a paused frame still takes up its time as silence. A frame
        // of 1/60 s adds 735 frames, or 1470 floats.
        m_recording.samples.resize(end + frames * Stereo);
        if (!m_paused) alcRenderSamplesSOFT(m_device, m_recording.samples.data() + end, static_cast<ALCsizei>(frames));
    }

    ALCdevice* m_device;
    ALCcontext* m_context;
    bool m_records;
    bool m_paused = false;
    ClipReader m_reader;
    std::map<std::string, Clip> m_clips;
    std::map<std::uint64_t, ALuint> m_sources;
    std::vector<ALuint> m_ringingOut;
    Waveform m_recording;
};

void IgnoreAlsaComplaint(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card, the sound library and the system's sound layer beneath it each explain at length
// why no device opens; the caller says once that the game is silent instead. The library's log, asked for by name in
// the environment, still shows. The environment is changed as the program loads, before any thread can read it.
const bool s_soundLibraryLogsQuiet = setenv("ALSOFT_LOGLEVEL", "0", 0) == 0;

void QuietenSystemSoundLayer() {
    // Opened once and never closed, so the handler stays in place. Without this library the
    // pointer is null and nothing is set.
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
    static const bool quietened = [] {
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        // The sound library loads this same copy of the layer, and so keeps to the handler set here.
        auto setHandler = alsa ? reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr;
        return setHandler && setHandler(&IgnoreAlsaComplaint) == 0;
    }();
    static_cast<void>(quietened);
}

// Owns the device from here on, and closes it if no context can be made.
std::unique_ptr<SoundOutput> Open(ALCdevice* device, bool records, SoundOutput::ClipReader reader) {
    if (!device) return nullptr;
    // Pairs of a name and a value, ended by a 0. HRTF is off because Apply counts on plain stereo
    // panning.
    std::vector<ALCint> attributes = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (records) {
        // A loopback device has no hardware format to adopt, so it must be told one. Record relies
        // on this one: two interleaved floats per frame.
        attributes.insert(attributes.end(), {ALC_FREQUENCY, Waveform::SampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlOutput>(device, context, records, std::move(reader));
}

} // namespace

std::unique_ptr<SoundOutput> SoundOutput::OpenSpeakers(ClipReader reader) {
    QuietenSystemSoundLayer();
    return Open(alcOpenDevice(nullptr), false, std::move(reader));
}

std::unique_ptr<SoundOutput> SoundOutput::OpenRecorder(ClipReader reader) {
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), true, std::move(reader));
}
