/*
 * Parses a bank's JSON into events and buses on Load and drops them on Unload. A non-zero id marks
 * the contents as present, apart from the load state, which callers can set on their own.
 */
#include "engine/audio/SoundBank.h"

#include "engine/assets/AssetStore.h"
#include "engine/base/Json.h"

std::string ToString(BankLoadState state) {
    switch (state) {
        case BankLoadState::Unloaded: return "Unloaded";
        case BankLoadState::WaitingForInitBank: return "WaitingForInitBank";
        case BankLoadState::Loading: return "Loading";
        case BankLoadState::Loaded: return "Loaded";
    }
    return {};
}

void SoundBank::Load() {
    // Loading again parses nothing and only sets the state. The id is assigned last, so a bank
    // whose parsing throws still counts as not loaded.
    if (m_id == 0) {
        const Json bank = Json::Parse(AssetStore::Current().Read(AssetKind, m_name).value());
        for (const auto& [name, event] : bank["events"].Members())
            m_events[name] = std::make_shared<SoundEvent>(SoundEvent::Read(name, event));
        for (const auto& [name, bus] : bank["buses"].Members())
            m_buses.push_back(SoundBus::Read(name, bus));
        m_id = InstanceId();
    }
    m_loadState = BankLoadState::Loaded;
}

void SoundBank::Unload() {
    // Gives up only the bank's share; playing instances keep theirs.
    m_events.clear();
    m_buses.clear();
    m_id = 0;
    m_loadState = BankLoadState::Unloaded;
}

std::shared_ptr<const SoundEvent> SoundBank::FindEvent(const std::string& name) const {
    const auto found = m_events.find(name);
    return found == m_events.end() ? nullptr : found->second;
}
