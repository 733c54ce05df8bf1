#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/SoundEvent.h"
#include "engine/base/Object.h"

enum class BankLoadState { Unloaded, WaitingForInitBank, Loading, Loaded };

std::string ToString(BankLoadState state);

// A named set of events, which can be posted only while it is loaded. Unloading lets what is playing play on.
class SoundBank : public Object {
public:
    // Holds the buses. The mixer loads it by itself.
    static constexpr const char* InitName = "Init";
    // The kinds under which banks and their clips are built.
    static constexpr const char* AssetKind = "bank";
    static constexpr const char* ClipAssetKind = "sound";

    explicit SoundBank(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    // 0 unless its events are in memory.
    std::uint32_t Id() const { return m_id; }
    BankLoadState LoadState() const { return m_loadState; }
    void SetLoadState(BankLoadState state) { m_loadState = state; }

    void Load();
    void Unload();

    std::shared_ptr<const SoundEvent> FindEvent(const std::string& name) const;
    const std::vector<SoundBus>& Buses() const { return m_buses; }

private:
    std::string m_name;
    std::uint32_t m_id = 0;
    BankLoadState m_loadState = BankLoadState::Unloaded;
    std::unordered_map<std::string, std::shared_ptr<const SoundEvent>> m_events;
    std::vector<SoundBus> m_buses;
};
