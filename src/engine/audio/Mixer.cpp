/*
 * Keeps a list of posted events and turns it, once a frame, into volume, pitch and pan for their
 * voices. The Mixer functions hand their work to one Desk per run. Post looks the event up in the
 * loaded banks, makes room by its slot and limit, and performs its actions. Update then moves the
 * buses, advances the instances, passes the time to the output and reports what has ended.
 * Stopping only marks an instance and fades its voices; it stays in the list until Update finds it
 * over.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundControls.h"
#include "engine/audio/SoundVoice.h"
#include "engine/base/Guarded.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace {

constexpr float SlotFadeSeconds = 0.8f;
constexpr float LayerFadeSeconds = 0.4f;
constexpr float StolenFadeSeconds = 0.05f;
constexpr float BusChangePerSecond = 5;
// World units from the listener at which a sound leans furthest to its side, and how far that is.
constexpr float PanDistance = 14;
constexpr float WidestPan = 0.6f;
constexpr int ForgetEveryFrames = 300;

// One post of an event, until its last sound is over.
struct Instance {
    Mixer::PlayingId id;
    // Shared with the bank, so that the pointers to actions held below and by the voices stay
    // valid after the bank is unloaded.
    std::shared_ptr<const SoundEvent> event;
    Ref<SceneObject> emitter;
    Owner owner;
    std::function<void()> onEnded;
    std::vector<SoundVoice> voices;
    // The actions that follow conditions, and whether these held in the last frame.
    std::vector<std::pair<const SoundAction*, bool>> layers;
    // Stops and states that wait for their delay, with the seconds left.
    std::vector<std::pair<const SoundAction*, float>> waiting;
    float pan = 0;
    // Never cleared again: a stopped instance only fades out, and no longer counts for slots and
    // limits.
    bool stopped = false;

    // Layers keep an event alive even while none of them sounds, so an event with such an action
    // lasts until it is stopped or its emitter is destroyed.
    bool IsOver() const { return voices.empty() && layers.empty() && waiting.empty(); }

    void Stop(float fadeSeconds) {
        stopped = true;
        // Otherwise FollowLayers could start new voices, and a delayed action could still steer,
        // after the stop.
        layers.clear();
        waiting.clear();
        for (SoundVoice& voice : voices)
            voice.Stop(fadeSeconds);
    }

    // The name in a stop may be that of an event, a slot or a bus. One action on the bus is enough
    // to stop the whole instance, with its sounds on other buses.
    bool AnswersTo(const std::string& name) const {
        const auto isOnBus = [&](const SoundAction& action) { return action.bus == name; };
        return event->name == name || event->slot == name || std::ranges::any_of(event->actions, isOnBus);
    }
};

std::string ReadClip(const std::string& clip) {
    return AssetStore::Current().Read(SoundBank::ClipAssetKind, clip).value_or("");
}

class Desk {
public:
    // Lists every bank but loads only the one that holds the buses. Their settings are copied, so
    // buses in other banks have no effect.
    Desk() {
        for (const std::string& name : AssetStore::Current().Names(SoundBank::AssetKind)) {
            SoundBank& bank = banks.emplace_back(name);
            if (name != SoundBank::InitName) continue;
            bank.Load();
            for (const SoundBus& bus : bank.Buses())
                m_buses[bus.name].settings = bus;
        }
    }

    // The instance joins the list after its actions are performed, so neither MakeRoomFor nor an
    // immediate stop can hit the new post itself. A post that its slot refuses still gets an id
    // and joins without sounds; the next ReportEnds removes it and runs `onEnded`. An unknown
    // event is neither listed nor announced.
    Mixer::PlayingId Post(const std::string& name, Ref<SceneObject> emitter, Owner owner,
                          std::function<void()> onEnded) {
        Instance instance{++m_lastId, FindEvent(name), std::move(emitter), std::move(owner), std::move(onEnded)};
        if (!instance.event) return Mixer::InvalidPlayingId;
        instance.pan = PanOf(instance);
        if (MakeRoomFor(*instance.event)) {
            for (const SoundAction& action : instance.event->actions)
                Perform(action, instance);
        }
        const Mixer::PlayingId id = instances.emplace_back(std::move(instance)).id;
        posted(name);
        return id;
    }

    // Buses go first, so that states set since the last frame count for this frame's voices. Ends
    // go last, so that a voice that finishes in this frame is reported in it. While suspended
    // nothing advances, but instances without anything left to play are still reported.
    void Update(float seconds) {
        if (!suspended) {
            UpdateBuses(seconds);
            for (Instance& instance : instances)
                Advance(instance, seconds);
        }
        if (output) output->Advance(seconds);
        ReportEnds();
        if (Time::FrameCount() % ForgetEveryFrames == 0) ForgetDestroyedEmitters();
    }

    std::list<SoundBank> banks;
    // Oldest first. Grows only in Post and shrinks only in ReportEnds, so loops that stop or
    // advance instances never lose their place.
    std::list<Instance> instances;
    SoundControls controls;
    Ref<SceneObject> listener;
    std::unique_ptr<SoundOutput> output;
    // Stays set while a recorder takes the place of the speakers, so that StopRecording() knows to
    // open them again.
    bool usesSpeakers = false;
    bool suspended = false;
    Signal<const std::string&> posted;

private:
    struct Bus {
        SoundBus settings;
        float level = 0;
        // Set by Advance when a voice plays on the bus, and cleared by the next UpdateBuses.
        bool inUse = false;
    };

    // When several loaded banks have the event, the first one in the list wins.
    std::shared_ptr<const SoundEvent> FindEvent(const std::string& name) const {
        for (const SoundBank& bank : banks) {
            if (auto event = bank.FindEvent(name)) return event;
        }
        return nullptr;
    }

    // False when the event holds its slot already.
    bool MakeRoomFor(const SoundEvent& event) {
        // Counted from the newest, so the oldest give way. With a limit of 2 and two playing, the
        // newer makes 1 and stays, the older makes 2 and is stopped, and the new post brings the
        // number back to 2.
        int others = 0;
        for (auto other = instances.rbegin(); other != instances.rend(); ++other) {
            if (other->stopped || other->IsOver()) continue;
            const bool isSame = other->event->name == event.name;
            if (!event.slot.empty() && other->event->slot == event.slot) {
                if (isSame) return false;
                other->Stop(SlotFadeSeconds);
            } else if (isSame && ++others >= event.limit) {
                other->Stop(StolenFadeSeconds);
            }
        }
        return true;
    }

    // `when` is asked once, at the post, while FollowLayers asks `during` in each frame. Actions
    // are performed in order, so a state set here without delay already counts for the `when` of
    // the actions after it.
    void Perform(const SoundAction& action, Instance& instance) {
        if (!controls.AllHold(action.when, instance.emitter)) return;
        const bool steers = !action.stops.empty() || !action.states.empty();
        if (steers && action.delay > 0) {
            instance.waiting.emplace_back(&action, action.delay);
        } else if (steers) {
            Steer(action);
        }
        if (action.clips.empty()) return;
        if (action.during.empty()) {
            Play(action, instance);
        } else {
            // Entered as not held, so that the next FollowLayers starts it if its conditions hold
            // already.
            instance.layers.emplace_back(&action, false);
        }
    }

    // A delayed stop may end its own event, which is in the list by then.
    void Steer(const SoundAction& action) {
        for (const std::string& name : action.stops) {
            for (Instance& other : instances) {
                if (other.AnswersTo(name)) other.Stop(action.fade);
            }
        }
        for (const auto& [group, state] : action.states)
            controls.SetValue(group, state);
    }

    void SteerWhenDue(Instance& instance, float seconds) {
        // Collected first, because Steer may stop this very instance and clear `waiting`, which
        // must not happen while erase_if walks through it.
        std::vector<const SoundAction*> due;
        std::erase_if(instance.waiting, [&](std::pair<const SoundAction*, float>& waiting) {
            waiting.second -= seconds;
            if (waiting.second > 0) return false;
            due.push_back(waiting.first);
            return true;
        });
        for (const SoundAction* action : due)
            Steer(*action);
    }

    void Play(const SoundAction& action, Instance& instance) {
        // Never the same take twice running.
        const int count = static_cast<int>(action.clips.size());
        // Remembered under the first clip's name, so actions that begin with the same clip share
        // their last take.
        int& take = m_lastTakes[action.clips.front().name];
        // With three clips and the last take 2, a step of 2 gives 4 % 3 = 1. A single clip always
        // gives 0.
        take = (take + m_random.Range(1, count)) % count;
        // A variation of 0.1 on a pitch of 1 gives 0.9 to 1.1. ReadAction keeps the variation
        // below 1, so the result stays above 0.
        const float pitch = action.pitch * (1 + m_random.Range(-action.variation, action.variation));
        instance.voices.emplace_back(++m_lastId, action, action.clips[take], pitch);
    }

    void UpdateBuses(float seconds) {
        for (auto& [name, bus] : m_buses) {
            float target = bus.settings.volume;
            // Asked without an emitter, so only global states move a bus. Factors multiply: a
            // volume of 0.8 under two rules of 0.5 that both hold becomes 0.2.
            for (const SoundBus::Rule& rule : bus.settings.rules)
                target *= controls.Holds(rule.condition) ? rule.factor : 1;
            // A silent bus has nothing to fade, and must not let the start of a muted sound through.
            const float step = std::exchange(bus.inUse, false) ? BusChangePerSecond * seconds : INFINITY;
            // In a frame of 0.02 seconds a bus in use moves by 0.1 at most, so going from 1 to 0
            // takes about ten frames. An infinite step lands on the target at once.
            bus.level = std::clamp(target, bus.level - step, bus.level + step);
        }
    }

    void FollowLayers(Instance& instance) {
        for (auto& [action, held] : instance.layers) {
            const bool holds = controls.AllHold(action->during, instance.emitter);
            // Only a change matters. When the conditions begin to hold again, voices of this
            // action that are still fading are stopped before a new one starts.
            if (holds == std::exchange(held, holds)) continue;
            for (SoundVoice& voice : instance.voices) {
                if (&voice.Action() == action) voice.Stop(LayerFadeSeconds);
            }
            if (holds) Play(*action, instance);
        }
    }

    void Advance(Instance& instance, float seconds) {
        // The emitter was given but is destroyed. An event posted without one is never an orphan.
        const bool isOrphan = instance.emitter.IsSet() && !instance.emitter;
        if (isOrphan) instance.layers.clear();
        // Before the layers, so that a state that falls due moves them in this same frame, and a
        // stop of this instance leaves none to follow.
        SteerWhenDue(instance, seconds);
        FollowLayers(instance);
        instance.pan = PanOf(instance);
        for (SoundVoice& voice : instance.voices) {
            const SoundAction& action = voice.Action();
            if (isOrphan && action.loops) voice.Stop(LayerFadeSeconds);
            // A bus that was not among the loaded settings is made here with default ones.
            Bus& bus = m_buses[action.bus];
            bus.inUse = true;
            voice.Advance(seconds, bus.level * FactorOf(action.volumeResponse, instance),
                          FactorOf(action.pitchResponse, instance), bus.settings.spatial ? instance.pan : 0,
                          output.get());
        }
        std::erase_if(instance.voices, std::mem_fn(&SoundVoice::IsOver));
    }

    float FactorOf(const std::optional<SoundResponse>& response, const Instance& instance) const {
        return response ? response->FactorAt(controls.Parameter(response->parameter, instance.emitter)) : 1;
    }

    // A sound whose emitter is gone stays where it was.
    float PanOf(const Instance& instance) const {
        if (!listener || !instance.emitter) return instance.pan;
        const float offset = instance.emitter->GetTransform()->Position().x - listener->GetTransform()->Position().x;
        // An emitter 7 units to the right gives 0.5 * 0.6 = 0.3; from 14 units on it stays at 0.6.
        return std::clamp(offset / PanDistance, -1.0f, 1.0f) * WidestPan;
    }

    void ReportEnds() {
        // Taken out before the first callback runs, since a callback may post events and so change
        // the list. IsPlaying() is already false for them by then.
        std::list<Instance> ended;
        for (auto next = instances.begin(); next != instances.end();) {
            // Stepped past before the splice, which moves this node into the other list.
            const auto instance = next++;
            if (instance->IsOver()) ended.splice(ended.end(), instances, instance);
        }
        for (const Instance& instance : ended) {
            if (instance.onEnded && instance.owner.IsAlive()) Guarded("the end of a sound", instance.onEnded);
        }
    }

    // Instances that are still listed protect their emitter's values, because FactorOf goes on
    // reading them after the emitter is gone.
    void ForgetDestroyedEmitters() {
        std::vector<Ref<SceneObject>> stillHeard;
        for (const Instance& instance : instances)
            stillHeard.push_back(instance.emitter);
        controls.ForgetDestroyed(stillHeard);
    }

    std::map<std::string, Bus> m_buses;
    std::map<std::string, int> m_lastTakes;
    // Its own source, so that adding a sound never changes how a seeded run plays.
    RandomSource m_random;
    // Shared by instances and voices. It is raised before use, so the first id is 1 and none
    // equals InvalidPlayingId.
    std::uint64_t m_lastId = 0;
};

PerRun<Desk> s_desk;

// Does not make a desk just to advance it when nothing has used the mixer yet.
void UpdateDesk() {
    if (Desk* desk = s_desk.IfMade()) desk->Update(Time::UnscaledDelta());
}

// Last in the frame, so that whatever the frame posted starts in it.
constexpr int AfterDestruction = 100;
const FrameHook s_update(FramePhase::Destruction, UpdateDesk, AfterDestruction);

} // namespace

bool Mixer::OpenSpeakers() {
    s_desk->output = SoundOutput::OpenSpeakers(ReadClip);
    s_desk->usesSpeakers = s_desk->output != nullptr;
    return s_desk->usesSpeakers;
}

void Mixer::StartRecording() {
    s_desk->output = SoundOutput::OpenRecorder(ReadClip);
    if (!s_desk->output) throw std::runtime_error("Cannot mix sound into memory");
    // Suspend() may have come before there was a recorder to pause.
    s_desk->output->SetPaused(s_desk->suspended);
}

// Moving the recorder out leaves the desk without an output, so a run that never opened speakers
// is silent again.
Waveform Mixer::StopRecording() {
    const std::unique_ptr<SoundOutput> recorder = std::move(s_desk->output);
    if (s_desk->usesSpeakers) OpenSpeakers();
    return recorder ? recorder->Recording() : Waveform();
}

// Events can still be posted and stopped meanwhile, but their voices, fades and delays wait for
// Wake().
void Mixer::Suspend() {
    s_desk->suspended = true;
    if (s_desk->output) s_desk->output->SetPaused(true);
}

void Mixer::Wake() {
    s_desk->suspended = false;
    if (s_desk->output) s_desk->output->SetPaused(false);
}

std::vector<Ref<SoundBank>> Mixer::Banks() {
    std::vector<Ref<SoundBank>> banks;
    for (SoundBank& bank : s_desk->banks)
        banks.emplace_back(&bank);
    return banks;
}

void Mixer::ClearBanks() {
    // Unloading alone would let them play on, as each instance shares its event.
    StopAll();
    for (SoundBank& bank : s_desk->banks) {
        if (bank.Name() != SoundBank::InitName) bank.Unload();
    }
}

Mixer::PlayingId Mixer::Post(const std::string& event, Ref<SceneObject> emitter, Owner owner,
                             std::function<void()> onEnded) {
    return s_desk->Post(event, std::move(emitter), std::move(owner), std::move(onEnded));
}

void Mixer::Stop(const std::string& event, Ref<SceneObject> emitter, int fadeMilliseconds) {
    for (Instance& instance : s_desk->instances) {
        if (instance.event->name == event && instance.emitter == emitter)
            instance.Stop(static_cast<float>(fadeMilliseconds) / 1000);
    }
}

// The instances stay listed until the next update, which is also when their `onEnded` callbacks
// run.
void Mixer::StopAll() {
    for (Instance& instance : s_desk->instances)
        instance.Stop(0);
}

// Stays true during a fade, until ReportEnds has removed the instance.
bool Mixer::IsPlaying(PlayingId id) {
    return std::ranges::any_of(s_desk->instances, [id](const Instance& instance) { return instance.id == id; });
}

bool Mixer::IsSounding(Ref<SceneObject> emitter) {
    return std::ranges::any_of(s_desk->instances, [&emitter](const Instance& instance) {
        return instance.emitter == emitter && !instance.IsOver();
    });
}

std::vector<std::string> Mixer::PlayingEvents() {
    std::vector<std::string> names;
    for (const Instance& instance : s_desk->instances) {
        if (!instance.stopped && !instance.IsOver()) names.push_back(instance.event->name);
    }
    return names;
}

std::vector<std::string> Mixer::PlayingClips() {
    std::vector<std::string> names;
    for (const Instance& instance : s_desk->instances) {
        if (instance.stopped) continue;
        for (const SoundVoice& voice : instance.voices) {
            // A layer may fade out while its event plays on, so each voice is asked as well.
            if (!voice.IsStopping() && !voice.IsOver()) names.push_back(voice.Clip());
        }
    }
    return names;
}

Signal<const std::string&>& Mixer::Posted() {
    return s_desk->posted;
}

void Mixer::SetState(const std::string& group, const std::string& state) {
    s_desk->controls.SetValue(group, state);
}

std::string Mixer::State(const std::string& group) {
    return s_desk->controls.Value(group);
}

void Mixer::SetSwitch(const std::string& group, const std::string& value, Ref<SceneObject> emitter) {
    s_desk->controls.SetValue(group, value, emitter);
}

bool Mixer::SetParameter(const std::string& name, float value, Ref<SceneObject> emitter) {
    // A NaN would pass through the clamp in SoundResponse::FactorAt and end up in a voice's volume
    // or pitch.
    if (!std::isfinite(value)) return false;
    s_desk->controls.SetParameter(name, value, emitter);
    return true;
}

float Mixer::Parameter(const std::string& name, Ref<SceneObject> emitter) {
    return s_desk->controls.Parameter(name, emitter);
}

void Mixer::SetListener(Ref<SceneObject> listener) {
    s_desk->listener = std::move(listener);
}
