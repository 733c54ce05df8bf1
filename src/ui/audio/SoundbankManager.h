#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Behaviour.h"

class SoundBank;

// Counts the playing instances of one event. Times are unscaled seconds.
struct AudioHandle {
    std::string name;
    std::string soundbankName;
    float lastTimeActive = 0;
    float lastTimePosted = 0;
    int activeEventsCount = 0;

    void IncreaseEventCount();
    void DecreaseEventCount();
};

// A bank, and the number of live handles whose events are in it.
struct BankContainer {
    Ref<SoundBank> bank;
    int refCount = 0;
};

// Decides when the sound banks are in memory: from when they are asked for, or one of their events is posted, until no
// handle refers to them (if auto-unload is on). It lives for the whole run.
class SoundbankManager : public Behaviour {
    DESCRIBED(SoundbankManager, Behaviour)

public:
    static constexpr float LOADING_TIMEOUT = 30;

    // Empty when the loaded scenes have none.
    static Ref<SoundbankManager> Instance();

    // Loads the event's bank if need be. Null when it has none, or that cannot be loaded.
    Task<std::shared_ptr<AudioHandle>> GetAudioHandle(std::string eventName);
    // The same without waiting: null until the event's handle has been made.
    std::shared_ptr<AudioHandle> FindAudioHandle(const std::string& eventName) const;
    Ref<SoundBank> GetSoundbank(const std::string& bankName) const;
    bool IsBankLoaded(const std::string& bankName) const;

    Task<bool> LoadBank(std::string bankName);
    // Stops at the first that fails.
    Task<bool> LoadBanksWithKeyword(std::string keyword);
    void UnloadBank(const std::string& bankName);
    void UnLoadBanksWithKeyword(const std::string& keyword);
    void UnLoadBanksWithoutRefCount();
    void ClearBanks();
    // The testers' menu turns it off to keep every bank that it loads.
    void SetAutoUnload(bool autoUnload) { m_autoUnload = autoUnload; }
    // Every bank that it may load, in the order they were registered.
    std::vector<std::string> BankNames() const;

private:
    void OnAwake() override;
    void OnFrame() override;

    Task<bool> LoadSoundbankAsync(Ref<SoundBank> bank);
    Routine Unload(Ref<SoundBank> bank);
    void SweepInactiveHandles();
    void LogInfo(const std::string& message) const;

    bool m_verboseLogging = false;
    bool m_autoUnload = false;
    float m_autoUnloadFrequency = 40;
    float m_audiohandleInactiveLifetime = 20;
    // The banks that it may load. Empty for all that the build has.
    std::vector<std::string> m_referencedSoundbanks;

    float m_nextAutoUnloadCheck = 20;
    float m_nextInactiveAudioHandleCheck = 20;
    OrderedMap<std::string, BankContainer> m_includedSoundbanks;
    std::unordered_map<std::string, std::shared_ptr<AudioHandle>> m_audioHandles;
};
