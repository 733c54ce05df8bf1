/*
 * Registers the sound banks that may be loaded, loads and unloads them over several frames, and
 * keeps one shared handle per posted event. OnAwake fills the map of banks by name, and later
 * lookups go through it. GetAudioHandle finds the event's bank, waits for it in LoadBank and then
 * makes the handle, which adds one to that bank's refCount. OnFrame drops handles that have been
 * idle long enough, which gives the refCount back, and with auto-unload on it unloads banks whose
 * refCount is below one.
 */
#include "ui/audio/SoundbankManager.h"

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "ui/audio/AudioWrapper.h"

namespace {

const std::string LogPrefix = "[Audio] SoundbankManager: ";
constexpr float UnloadingTimeout = 10;

PerRun<Ref<SoundbankManager>> s_instance;

float Now() {
    return AudioWrapper::GetTimeInSeconds();
}

// A bank still marked Loading counts as soon as its id is not 0. LoadSoundbankAsync ends its wait
// on this and then marks the bank Loaded itself.
bool IsInMemory(const SoundBank& bank) {
    return bank.LoadState() == BankLoadState::Loaded || (bank.LoadState() == BankLoadState::Loading && bank.Id() != 0);
}

} // namespace

// Each call needs a matching DecreaseEventCount: while the count is above 0 the handle is not
// swept, and its bank keeps the reference.
void AudioHandle::IncreaseEventCount() {
    lastTimeActive = lastTimePosted = Now();
    ++activeEventsCount;
}

// The idle time is measured from here, so a long sound does not use up its handle's lifetime while
// it plays.
void AudioHandle::DecreaseEventCount() {
    lastTimeActive = Now();
    --activeEventsCount;
}

DESCRIBE(SoundbankManager) {
    FIELDS(m_verboseLogging, m_autoUnload, m_autoUnloadFrequency, m_audiohandleInactiveLifetime,
           m_referencedSoundbanks);
}

Ref<SoundbankManager> SoundbankManager::Instance() {
    if (!*s_instance) *s_instance = Scenes::FindComponent<SoundbankManager>();
    return *s_instance;
}

// Names without a built bank are left out, so no registered entry has a null bank. If the list is
// given, it must name the init bank too: IsBankLoaded looks only among registered banks, and loads
// would otherwise time out waiting for it.
void SoundbankManager::OnAwake() {
    const std::vector<Ref<SoundBank>> banks = Mixer::Banks();
    if (m_referencedSoundbanks.empty()) {
        for (const Ref<SoundBank>& bank : banks)
            m_referencedSoundbanks.push_back(bank->Name());
    }
    for (const std::string& name : m_referencedSoundbanks) {
        const auto bank =
            std::ranges::find_if(banks, [&](const Ref<SoundBank>& built) { return built->Name() == name; });
        if (bank != banks.end()) m_includedSoundbanks[name] = {*bank};
    }
}

std::shared_ptr<AudioHandle> SoundbankManager::FindAudioHandle(const std::string& eventName) const {
    const auto found = m_audioHandles.find(eventName);
    return found == m_audioHandles.end() ? nullptr : found->second;
}

Task<std::shared_ptr<AudioHandle>> SoundbankManager::GetAudioHandle(std::string eventName) {
    if (std::shared_ptr<AudioHandle> known = FindAudioHandle(eventName)) co_return known;

    const std::optional<std::string> bankName = AudioWrapper::Instance().GetSoundbankName(eventName);
    if (!bankName) {
        Log::Error(LogPrefix + "Couldn't find matching soundbank for event: " + eventName +
                   ". Does the event exist in the audio project? Is the event table up to date?");
        co_return nullptr;
    }
    if (!co_await LoadBank(*bankName)) {
        Log::Error(LogPrefix + "Couldn't create audioHandle for: " + eventName + ", loading " + *bankName + " failed");
        co_return nullptr;
    }

    // Another request may have made it while the bank loaded.
    std::shared_ptr<AudioHandle>& handle = m_audioHandles[eventName];
    if (!handle) {
        handle = std::make_shared<AudioHandle>(AudioHandle{eventName, *bankName});
        // LoadBank succeeds only for a registered bank, so this finds an existing entry.
        // SweepInactiveHandles takes the reference back.
        ++m_includedSoundbanks[*bankName].refCount;
    }
    co_return handle;
}

Ref<SoundBank> SoundbankManager::GetSoundbank(const std::string& bankName) const {
    if (const BankContainer* container = m_includedSoundbanks.Find(bankName)) return container->bank;
    Log::Error(LogPrefix + "Soundbank reference not found for " + bankName);
    return {};
}

bool SoundbankManager::IsBankLoaded(const std::string& bankName) const {
    const Ref<SoundBank> bank = GetSoundbank(bankName);
    return bank && IsInMemory(*bank);
}

Task<bool> SoundbankManager::LoadBank(std::string bankName) {
    const Ref<SoundBank> bank = GetSoundbank(bankName);
    if (!bank) {
        LogInfo("LoadBank, bank == null, name: " + bankName);
        co_return false;
    }
    // Only Loaded returns at once. A bank that is waiting or loading goes through the same wait as
    // an unloaded one, so the caller's answer still comes after the bank is in memory.
    switch (bank->LoadState()) {
        case BankLoadState::Loaded: LogInfo("LoadBank, ALREADY LOADED, name: " + bankName); co_return true;
        case BankLoadState::WaitingForInitBank:
            LogInfo("LoadBank, Waiting for Init to be loaded, name: " + bankName);
            break;
        case BankLoadState::Loading: LogInfo("LoadBank, ALREADY LOADING, name: " + bankName); break;
        case BankLoadState::Unloaded: break;
    }
    co_return co_await LoadSoundbankAsync(bank);
}

// The two waits have separate limits: with a LOADING_TIMEOUT of 30, a caller can wait nearly 30
// seconds for the init bank and up to 30 more for its own.
Task<bool> SoundbankManager::LoadSoundbankAsync(Ref<SoundBank> bank) {
    for (const float start = Now(); !IsBankLoaded(SoundBank::InitName);) {
        bank->SetLoadState(BankLoadState::WaitingForInitBank);
        if (Now() - start >= LOADING_TIMEOUT) {
            Log::Error(LogPrefix + "Timeout, Init bank not loaded");
            co_return false;
        }
        co_await NextFrame();
    }

    bank->Load();
    for (const float start = Now(); !IsInMemory(*bank);) {
        if (Now() - start >= LOADING_TIMEOUT) {
            Log::Error(LogPrefix + "Timeout, couldn't load: " + bank->Name());
            bank->SetLoadState(BankLoadState::Unloaded);
            co_return false;
        }
        co_await NextFrame();
    }
    bank->SetLoadState(BankLoadState::Loaded);
    LogInfo("LoadSoundbank() done, bank: " + bank->Name() + ", loadState: " + ToString(bank->LoadState()));
    co_return true;
}

Task<bool> SoundbankManager::LoadBanksWithKeyword(std::string keyword) {
    // Banks load one after another, and the loop keeps its place in the map while it waits. That
    // relies on entries being added only in OnAwake.
    for (const auto& entry : m_includedSoundbanks) {
        if (entry.first.find(keyword) == std::string::npos) continue;
        if (!co_await LoadBank(entry.first)) co_return false;
    }
    co_return true;
}

void SoundbankManager::UnloadBank(const std::string& bankName) {
    // The init bank stays, because LoadSoundbankAsync lets no other bank load without it.
    if (bankName == SoundBank::InitName) return;
    const Ref<SoundBank> bank = GetSoundbank(bankName);
    if (bank && bank->LoadState() != BankLoadState::Unloaded) Unload(bank).Start(this);
}

// Runs on after UnloadBank has returned. It waits only while the bank is marked Loaded, and a
// timeout is logged without a retry.
Routine SoundbankManager::Unload(Ref<SoundBank> bank) {
    bank->Unload();
    for (const float start = Now(); bank->LoadState() == BankLoadState::Loaded;) {
        if (Now() - start >= UnloadingTimeout) {
            Log::Warning(LogPrefix + "Timeout, couldn't unload: " + bank->Name());
            co_return;
        }
        co_await NextFrame();
    }
}

void SoundbankManager::UnLoadBanksWithKeyword(const std::string& keyword) {
    for (const auto& [name, container] : m_includedSoundbanks) {
        if (name.find(keyword) != std::string::npos) UnloadBank(name);
    }
}

void SoundbankManager::UnLoadBanksWithoutRefCount() {
    for (const auto& [name, container] : m_includedSoundbanks) {
        // References come from handles alone. A bank loaded directly through LoadBank has a
        // refCount of 0 until one of its events gets a handle, so the next check unloads it.
        if (container.refCount < 1 && IsInMemory(*container.bank)) UnloadBank(name);
    }
}

void SoundbankManager::ClearBanks() {
    Mixer::ClearBanks();
}

void SoundbankManager::OnFrame() {
    if (m_autoUnload) {
        // With auto-unload on, the sweep below is reached only in frames where this check is due:
        // at a frequency of 40 and a lifetime of 20, about every 40 seconds. Unloading comes
        // first, so a bank that loses its last handle in the sweep is picked up by the next check.
        if (Now() <= m_nextAutoUnloadCheck) return;
        m_nextAutoUnloadCheck = Now() + m_autoUnloadFrequency;
        UnLoadBanksWithoutRefCount();
    }
    if (Now() > m_nextInactiveAudioHandleCheck) {
        m_nextInactiveAudioHandleCheck = Now() + m_audiohandleInactiveLifetime;
        SweepInactiveHandles();
    }
}

void SoundbankManager::SweepInactiveHandles() {
    std::erase_if(m_audioHandles, [this](const auto& entry) {
        const AudioHandle& handle = *entry.second;
        // With a lifetime of 20, a handle with no events that was last active at 100 goes in the
        // first sweep after 120.
        const bool isIdle =
            handle.activeEventsCount <= 0 && Now() > handle.lastTimeActive + m_audiohandleInactiveLifetime;
        if (isIdle) --m_includedSoundbanks[handle.soundbankName].refCount;
        return isIdle;
    });
}

void SoundbankManager::LogInfo(const std::string& message) const {
    if (m_verboseLogging) Log::Info(LogPrefix + message);
}

std::vector<std::string> SoundbankManager::BankNames() const {
    std::vector<std::string> names;
    for (const auto& [name, container] : m_includedSoundbanks)
        names.push_back(name);
    return names;
}
