/*
 * Carries out the audio interface on the engine's mixer. Waking registers the wrapper, reads the
 * event table and creates the listener; until that has succeeded, calls that go to the mixer are
 * ignored. A posted event passes its probability, gets a handle from the bank manager, passes its
 * cooldown, waits out its delay and is then played. Each frame the listener is placed by the
 * current camera, which is looked up again on a scene change and whenever effects are muted or
 * unmuted.
 */
#include "ui/audio/EngineAudioWrapper.h"

#include "core/util/random/CosmeticRandom.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/device/KeyValueStore.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "ui/audio/SoundbankManager.h"

namespace {

const std::string LogPrefix = "[Audio] AudioWrapper: ";
constexpr float ListenerDropIn3d = 5;

// The length is drawn anew at each check, so the limit is not fixed between posts. With bounds of
// 2 and 4, a last post at 10 and a draw of 3, the event is held back until 13.
bool IsCoolingDown(const AudioEvent& event, const AudioHandle& handle) {
    if (event.Cooldown.Min <= 0 || event.Cooldown.Max <= 0) return false;
    return AudioWrapper::GetTimeInSeconds() <
           handle.lastTimePosted + CosmeticRandom().Range(event.Cooldown.Min, event.Cooldown.Max);
}

} // namespace

DESCRIBE(EngineAudioWrapper) {
    FIELDS(m_is2dListener, m_smoothPan, m_audioEventPresets, m_customEventConfigs);
}

void EngineAudioWrapper::OnAwake() {
    // Registered before the table is read, so callers reach this wrapper even if reading fails.
    // Its m_isInitialized then stays unset and sounds are ignored, while the bank methods still
    // work.
    AudioWrapper::SetInstance(this);
    if (!LoadEventData()) {
        Log::Error(LogPrefix + "Cannot read " + EVENTDATA_FILE_LOC);
        return;
    }
    CreateListener();
    m_isInitialized = true;
    Scenes::ActiveChanged().Add(this, [this](Scene&) { OnActiveSceneChanged(); });
}

void EngineAudioWrapper::OnDestroy() {
    if (m_isInitialized) Mixer::StopAll();
    m_isInitialized = false;
}

bool EngineAudioWrapper::LoadEventData() {
    const Ref<TextAsset> file = AssetLibrary::Find<TextAsset>(EVENTDATA_FILE_LOC);
    std::optional<AudioEvent::Table> table = file ? AudioEvent::ParseTable(file->Text()) : std::nullopt;
    // The old table is replaced only by one that was read in full.
    if (table) m_eventData = std::move(*table);
    return table.has_value();
}

const AudioEvent* EngineAudioWrapper::GetAudioEvent(const std::string& eventName) const {
    const auto found = m_eventData.find(eventName);
    // Points into the table, so it holds only as long as the table is not replaced. Post therefore
    // takes a copy of the event.
    return found == m_eventData.end() ? nullptr : &found->second;
}

Ref<SceneObject> EngineAudioWrapper::EmitterOrSelf(Ref<SceneObject> emitter) const {
    return emitter.IsSet() ? emitter : Ref<SceneObject>(GetSceneObject());
}

void EngineAudioWrapper::PostEvent(const std::string& eventName, Ref<SceneObject> emitter, float delaySeconds) {
    if (!m_isInitialized || eventName.empty()) return;
    const AudioEvent* event = GetAudioEvent(eventName);
    if (!event) {
        Log::Warning(LogPrefix + "Failed getting event data for event: " + eventName);
        return;
    }
    // With a probability of 0.25, a draw of 0.6 drops the event without a message. At 1 or more
    // nothing is drawn.
    if (event->Probability < 1 && CosmeticRandom().Value() > event->Probability) return;
    // Once its bank is in, an event that is not late plays at once, without a routine.
    const Ref<SoundbankManager> banks = SoundbankManager::Instance();
    if (std::shared_ptr<AudioHandle> handle = banks ? banks->FindAudioHandle(event->Name) : nullptr) {
        // Judged at the time of the request, before any delay, and not again when the sound is
        // due.
        if (IsCoolingDown(*event, *handle)) return;
        const float due = DueTime(*event, delaySeconds);
        if (AudioWrapper::GetTimeInSeconds() < due) {
            PostWhenDue(event->Name, EmitterOrSelf(std::move(emitter)), std::move(handle), due).Start(this);
        } else {
            Play(event->Name, EmitterOrSelf(std::move(emitter)), std::move(handle));
        }
        return;
    }
    Post(*event, EmitterOrSelf(std::move(emitter)), delaySeconds).Start(this);
}

// Takes its arguments by value, because the routine can outlive the call that started it.
Routine EngineAudioWrapper::Post(AudioEvent event, Ref<SceneObject> emitter, float delaySeconds) {
    std::shared_ptr<AudioHandle> handle;
    if (const Ref<SoundbankManager> banks = SoundbankManager::Instance())
        handle = co_await banks->GetAudioHandle(event.Name);
    if (!handle) {
        Log::Warning(LogPrefix + "Failed getting audioHandle for event: " + event.Name);
        co_return;
    }
    // Checked after the wait for the bank, so it goes by the handle as it is now, not as it was at
    // the request.
    if (IsCoolingDown(event, *handle)) co_return;
    // The delay counts from here, once the handle is there. A request at 5 whose bank arrives at
    // 7, with a delay of 1, plays at 8.
    co_await PostWhenDue(event.Name, std::move(emitter), std::move(handle), DueTime(event, delaySeconds));
}

float EngineAudioWrapper::DueTime(const AudioEvent& event, float delaySeconds) {
    // An exact 0 means that the caller gave no delay, so one is drawn from the event's own range.
    if (delaySeconds == 0) delaySeconds = CosmeticRandom().Range(event.Delay.Min, event.Delay.Max);
    return AudioWrapper::GetTimeInSeconds() + delaySeconds;
}

Routine EngineAudioWrapper::PostWhenDue(std::string eventName, Ref<SceneObject> emitter,
                                        std::shared_ptr<AudioHandle> handle, float due) {
    // If the time has already come, the event plays without waiting for a frame.
    while (AudioWrapper::GetTimeInSeconds() < due)
        co_await NextFrame();
    Play(eventName, emitter, std::move(handle));
}

void EngineAudioWrapper::Play(const std::string& eventName, const Ref<SceneObject>& emitter,
                              std::shared_ptr<AudioHandle> handle) {
    // The callback holds a share in the handle, so the handle lives until the mixer lets go of the
    // callback. The count is raised below only for a post that the mixer accepted, which pairs it
    // with the decrease in the callback.
    if (Mixer::Post(eventName, emitter, this, [handle] { handle->DecreaseEventCount(); }) == Mixer::InvalidPlayingId) {
        Log::Warning(LogPrefix + "Failed posting event: " + eventName);
        return;
    }
    handle->IncreaseEventCount();
}

void EngineAudioWrapper::StopPlayingEvent(const std::string& eventName, Ref<SceneObject> emitter,
                                          int fadeMilliseconds) {
    if (m_isInitialized && !eventName.empty())
        Mixer::Stop(eventName, EmitterOrSelf(std::move(emitter)), fadeMilliseconds);
}

void EngineAudioWrapper::SetParameter(const std::string& name, float value, Ref<SceneObject> object) {
    // An unset object is passed on as it is, unlike in SetSwitch, where this wrapper's own object
    // takes its place.
    if (m_isInitialized && !Mixer::SetParameter(name, value, std::move(object)))
        Log::Warning(LogPrefix + "SetParameter failed for " + name + ": InvalidValue");
}

void EngineAudioWrapper::SetSwitch(const std::string& group, const std::string& name, Ref<SceneObject> object) {
    if (m_isInitialized) Mixer::SetSwitch(group, name, EmitterOrSelf(std::move(object)));
}

void EngineAudioWrapper::SetState(const std::string& group, const std::string& state, float durationSeconds,
                                  const std::string& resetState) {
    if (!m_isInitialized) return;
    Mixer::SetState(group, state);
    // Group and state are copied into the callback, since the references may not outlast this
    // call.
    if (durationSeconds > 0)
        After(this, RealSeconds(durationSeconds), [group, resetState] { Mixer::SetState(group, resetState); });
}

std::optional<std::string> EngineAudioWrapper::GetSoundbankName(const std::string& eventName) const {
    const AudioEvent* event = GetAudioEvent(eventName);
    return event ? std::optional(event->Soundbank) : std::nullopt;
}

bool EngineAudioWrapper::IsBankLoaded(const std::string& bankName) const {
    const Ref<SoundbankManager> banks = SoundbankManager::Instance();
    return banks && banks->IsBankLoaded(bankName);
}

void EngineAudioWrapper::LoadBank(const std::string& bankName) {
    // Started on the manager, not on this wrapper, so the loading is tied to the manager.
    if (const Ref<SoundbankManager> banks = SoundbankManager::Instance()) banks->LoadBank(bankName).Start(banks);
}

void EngineAudioWrapper::UnLoadBank(const std::string& bankName) {
    if (const Ref<SoundbankManager> banks = SoundbankManager::Instance()) banks->UnloadBank(bankName);
}

void EngineAudioWrapper::ClearBanks() {
    if (const Ref<SoundbankManager> banks = SoundbankManager::Instance()) banks->ClearBanks();
}

void EngineAudioWrapper::SetMuted(const char* group, bool mute) {
    if (m_isInitialized) Mixer::SetState(group, mute ? "muted" : "None");
}

void EngineAudioWrapper::MuteSFX(bool mute) {
    SetMuted(AudioWrapper::MUTE_SFX_KEY, mute);
    if (m_isInitialized) RefreshListener();
}

void EngineAudioWrapper::MuteMusic(bool mute) {
    SetMuted(AudioWrapper::MUTE_MUSIC_KEY, mute);
}

void EngineAudioWrapper::MuteAmbience(bool mute) {
    SetMuted(AudioWrapper::MUTE_AMBIENCE_KEY, mute);
}

Routine EngineAudioWrapper::MuteSFXWithDelay(bool mute, float seconds) {
    co_await RealSeconds(seconds);
    MuteSFX(mute);
}

// A scene change only mutes: what was muted while the app was away stays so until it comes back.
void EngineAudioWrapper::OnActiveSceneChanged() {
    // ToggleStoredMute stores 1 for muted. A stored 0 does nothing here, so a scene change does
    // not unmute.
    if (KeyValueStore::GetInt(AudioWrapper::MUTE_SFX_KEY) > 0) MuteSFX(true);
    if (KeyValueStore::GetInt(AudioWrapper::MUTE_MUSIC_KEY) > 0) MuteMusic(true);
    // Needed even though MuteSFX refreshes too, because that call is skipped when effects are not
    // muted.
    RefreshListener();
}

void EngineAudioWrapper::CreateListener() {
    // The listener is made once and kept across scenes; after that only the camera it follows is
    // replaced.
    if (m_isListenerPositioned) return;
    m_mainCamera = Camera::Main();
    m_listener = SceneObject::Create("AudioListener", GetTransform());
    m_listener->KeepAcrossScenes();
    Mixer::SetListener(m_listener);
    m_isListenerPositioned = true;
}

void EngineAudioWrapper::RefreshListener() {
    m_mainCamera = Camera::Main();
    // Without a main camera the first active one is followed. If there is none either,
    // m_mainCamera stays empty and OnFrame puts the listener at the origin.
    if (const std::vector<Ref<Camera>> cameras = Camera::AllActive(); !m_mainCamera && !cameras.empty())
        m_mainCamera = cameras.front();
    Log::Info(LogPrefix + "Audio listener refreshed");
}

void EngineAudioWrapper::OnFrame() {
    // There is no listener until the event table has been read.
    if (!m_listener) return;
    Transform& listener = *m_listener->GetTransform();
    if (!m_mainCamera) {
        listener.SetPosition(Vector3(0));
        return;
    }
    const Transform& camera = *m_mainCamera->GetTransform();
    if (m_is2dListener) {
        // Follows the camera in the plane and uses m_smoothPan as the distance along z; the
        // rotation is left alone.
        listener.SetPosition(Vector3(camera.Position2D(), -m_smoothPan));
    } else {
        // The offset is along the world's axes and does not turn with the camera. With a camera at
        // (0, 10, 0) and an m_smoothPan of 2, the listener is at (2, 5, 0).
        listener.SetPosition(camera.Position() + Vector3(m_smoothPan, -ListenerDropIn3d, 0));
        listener.SetRotation(camera.Rotation());
    }
}
