#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "programs/slingcart-assets/AssetBuild.h"

// All the features' *.sounds.json taken together. Sounds and events share one name space each, so any file's events may
// play any file's sounds. It becomes the clips, the banks and the event table.
class SoundProject {
public:
    explicit SoundProject(AssetBuild& build) : m_build(build) {}

    void AddTune(const SourceFile& source);
    void AddFile(const SourceFile& source);
    void Build();

private:
    struct Sound {
        const SourceFile* source;
        Json recipe;
        // From each take's clip name to its seconds.
        Json clips;
    };

    struct Event {
        const SourceFile* source;
        std::string bank;
        std::string bus;
        // An object with "actions", whatever short form it was written in.
        Json definition;
    };

    void AddEvent(const std::string& name, const Event& event);
    std::string BankOf(const std::string& eventName) const;
    void RenderSounds();
    void RenderSound(const std::string& name, Sound& sound);
    Json BuildEvent(const std::string& name, const Event& event) const;
    void BuildActions(const Event& event, int depth, Json& built) const;
    void BuildAction(Json action, Json& built) const;
    void CheckStopTarget(const std::string& name) const;
    std::string EventTable() const;

    AssetBuild& m_build;
    // The file with the buses. All that is built is packaged as it is, so that every bank is always at hand.
    const SourceFile* m_root = nullptr;
    Json m_buses;
    std::map<std::string, std::string> m_banksByPrefix;
    std::map<std::string, std::string> m_tunes;
    std::map<std::string, Sound> m_sounds;
    std::map<std::string, Event> m_events;
};
