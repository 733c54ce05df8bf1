/*
 * Gathers the tunes, sounds and events of many source files into maps, then turns them into clips,
 * banks and an event table. AddTune and AddFile only collect, so all of them must be called before
 * Build, which lets a file refer to things in a file added later. Build renders the sounds first,
 * then resolves events against the resulting clips, and writes the table last. A failure in one
 * sound or event is recorded under its name, and the work goes on with the next.
 */
#include "programs/slingcart-assets/sounds/SoundProject.h"

#include <algorithm>
#include <sstream>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/assets/AssetError.h"
#include "engine/audio/SoundBank.h"
#include "programs/slingcart-assets/sounds/SoundRecipe.h"

namespace {

using Keys = std::vector<std::string_view>;

const Keys FileKeys = {"bank", "banks", "bus", "buses", "sounds", "events"};
const Keys RecipeKeys = {"layers", "notes", "tempo", "tune", "takes", "room", "loop", "level"};
// InLongForm goes by this list too, so a key added here is moved out of the short form as well as
// accepted.
const Keys EventKeys = {"actions", "slot", "limit", "probability", "cooldown", "startDelay"};
// "play", "by" and "like" are used up while building, and the rest pass into the bank as written.
// "clips" is not accepted here, because BuildAction fills it in.
const Keys ActionKeys = {"play", "by",   "volume", "pitch", "vary",  "delay", "fade",  "loop",
                         "bus",  "bend", "swell",  "when",  "while", "stop",  "state", "like"};

constexpr const char* EventTableName = "Audio/AudioEventData";
constexpr const char* DefaultBank = "Global";
// Stops events that name each other in a circle. An event's own actions have depth 0, so nine
// "like"s in a row are followed and the tenth throws.
constexpr int DeepestLike = 8;

// Without this check a misspelt key would go unnoticed, since optional keys are read with a
// default.
void CheckKeys(const Json& object, const Keys& known) {
    for (const auto& [key, value] : object.Members()) {
        if (std::ranges::count(known, key) == 0) throw AssetError(fmt::format("unknown key \"{}\"", key));
    }
}

// Lets "pop" and ["pop"] be written alike: a lone value becomes a list of one.
Json::ItemList Listed(const Json& json) {
    return json.IsArray() || json.IsNull() ? json.Items() : Json::ItemList{json};
}

// Runs the work, and records what it throws under the name of the sound or event.
void CatchFor(Faults& faults, const SourceFile& source, const std::string& name, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        // RenderSounds gets here from parallel work, so adding a fault has to allow simultaneous
        // calls.
        faults.Add(source.path, name + ": " + error.what());
    }
}

// An event may be written as one action, with the event's own keys beside the action's, or as a list of actions.
Json InLongForm(Json event) {
    if (event.Has("actions")) return event;
    Json longForm = Json::Object();
    // For example, {"play": "pop", "limit": 2} becomes {"limit": 2, "actions": {"play": "pop"}}.
    // Each event key must leave the original, or the check against ActionKeys would reject what
    // remains.
    for (const std::string_view key : EventKeys) {
        if (!event.Has(key)) continue;
        longForm.Set(key, event.Get(key));
        event.Remove(key);
    }
    return longForm.Set("actions", std::move(event));
}

// A single number serves as both ends, so 3 gives Min 3 and Max 3, and an absent range gives 0 and
// 0.
void AppendRange(pugi::xml_node row, const char* name, const Json& range) {
    const Json::ItemList ends = range.IsNull() ? Json::ItemList{0} : Listed(range);
    if (ends.empty() || ends.size() > 2) throw AssetError("a range is a number, or [least, most]");
    pugi::xml_node node = row.append_child(name);
    node.append_child("Min").text() = ends.front().AsFloat();
    node.append_child("Max").text() = ends.back().AsFloat();
}

} // namespace

void SoundProject::AddTune(const SourceFile& source) {
    if (!m_tunes.try_emplace(source.name, source.Read()).second) throw AssetError("another tune has this name");
}

// The sounds, the events and m_root keep pointers to the source, so it must outlive Build.
void SoundProject::AddFile(const SourceFile& source) {
    const Json file = source.ReadJson();
    CheckKeys(file, FileKeys);
    if (file.Has("buses")) {
        if (m_root) throw AssetError("the buses are already in " + m_root->path);
        m_root = &source;
        m_buses = file["buses"];
    }
    // The file lists prefixes under their bank, and this turns that round for BankOf. A prefix
    // given twice belongs to the bank read last.
    for (const auto& [bank, prefixes] : file["banks"].Members()) {
        for (const Json& prefix : Listed(prefixes))
            m_banksByPrefix[prefix.AsString()] = bank;
    }
    for (const auto& [name, recipe] : file["sounds"].Members()) {
        // A repeated sound ends the reading of this file, whereas AddEvent records a repeated
        // event and carries on.
        if (const auto [entry, isNew] = m_sounds.try_emplace(name, Sound{&source, recipe}); !isNew)
            throw AssetError(fmt::format("the sound \"{}\" is also in {}", name, entry->second.source->path));
    }
    for (const auto& [names, definition] : file["events"].Members()) {
        // One key may name several events, separated by spaces, and each gets its own copy of the
        // definition. An empty bank means that Build has yet to choose one by prefix.
        const Event event{&source, file["bank"].StringOr(""), file["bus"].StringOr("ui"), InLongForm(definition)};
        std::istringstream words(names);
        for (std::string name; words >> name;)
            AddEvent(name, event);
    }
}

void SoundProject::AddEvent(const std::string& name, const Event& event) {
    // The first definition stays in force.
    if (const auto [entry, isNew] = m_events.try_emplace(name, event); !isNew)
        m_build.GetFaults().Add(event.source->path,
                                fmt::format("the event \"{}\" is also in {}", name, entry->second.source->path));
}

std::string SoundProject::BankOf(const std::string& eventName) const {
    // Of the prefixes that fit, the longest sorts last.
    std::string bank = DefaultBank;
    // With the prefixes "ui" and "ui_shop", the event "ui_shop_open" fits both, and "ui_shop"
    // comes later in the map and overwrites the first choice. This relies on the map being sorted.
    for (const auto& [prefix, itsBank] : m_banksByPrefix) {
        if (eventName.starts_with(prefix)) bank = itsBank;
    }
    return bank;
}

void SoundProject::Build() {
    // The root is needed for more than its buses: every asset built here is added under it.
    if (!m_root) throw AssetError("no *.sounds.json has the \"buses\"");
    // This must come before the events, because BuildAction copies the clip names and lengths that
    // rendering stores in each sound.
    RenderSounds();

    Json banks = Json::Object();
    banks[SoundBank::InitName]["buses"] = m_buses;
    for (auto& entry : m_events) {
        Event& event = entry.second;
        // The choice is stored in the event because EventTable writes it out again.
        if (event.bank.empty()) event.bank = BankOf(entry.first);
        // The right side of the assignment runs first, so an event that throws leaves no empty
        // entry in its bank.
        CatchFor(m_build.GetFaults(), *event.source, entry.first,
                 [&] { banks[event.bank]["events"][entry.first] = BuildEvent(entry.first, event); });
    }
    for (const auto& [name, bank] : banks.Members())
        m_build.AddAsset(*m_root, SoundBank::AssetKind, name, bank.Dump());
    m_build.AddAsset(*m_root, "text", EventTableName, EventTable());
}

void SoundProject::RenderSounds() {
    // The parallel work needs an index, which a map lacks. Pointers to map entries stay valid as
    // long as no entry is removed, and each task changes only its own sound.
    std::vector<std::pair<const std::string, Sound>*> entries;
    for (auto& entry : m_sounds)
        entries.push_back(&entry);
    AssetBuild::InParallel(entries.size(), [&](std::size_t index) {
        auto& entry = *entries[index];
        CatchFor(m_build.GetFaults(), *entry.second.source, entry.first,
                 [&] { RenderSound(entry.first, entry.second); });
    });
}

void SoundProject::RenderSound(const std::string& name, Sound& sound) {
    CheckKeys(sound.recipe, RecipeKeys);
    const std::string tune = sound.recipe.Get("tune").StringOr("");
    // Checked before the lookup, so that the error names the missing tune.
    if (!tune.empty() && !m_tunes.contains(tune)) throw AssetError(fmt::format("there is no {}.abc", tune));
    const SoundRecipe recipe(sound.recipe, tune.empty() ? "" : m_tunes.at(tune));

    for (int take = 0; take < recipe.Takes(); ++take) {
        const std::string key = recipe.CacheKey(take);
        const Content ogg = m_build.Cached(key, [&] { return recipe.Render(take).ToOgg(); });
        // The length is measured on the encoded clip and cached beside it, which spares a decoding
        // on later builds. Its key contains the clip's key, so the two change together.
        const Content seconds =
            m_build.Cached("length of " + key, [&] { return Json(Waveform::Decode(ogg.Bytes()).Seconds()).Dump(); });
        // Three takes of "pop" become the clips "pop", "pop-2" and "pop-3".
        const std::string clip = take == 0 ? name : fmt::format("{}-{}", name, take + 1);
        sound.clips.Set(clip, Json::Parse(seconds.Bytes()));
        m_build.AddAsset(*m_root, SoundBank::ClipAssetKind, clip, ogg);
    }
}

Json SoundProject::BuildEvent(const std::string& name, const Event& event) const {
    CheckKeys(event.definition, EventKeys);
    // The copy keeps the slot, limit and other event keys, while the actions start empty and are
    // filled with resolved ones.
    Json built = event.definition;
    built["actions"] = Json::Array();
    BuildActions(event, 0, built["actions"]);
    // What the mixer could not read must fail here.
    SoundEvent::Read(name, built);
    return built;
}

void SoundProject::BuildActions(const Event& event, int depth, Json& built) const {
    for (const Json& written : Listed(event.definition["actions"])) {
        Json action = written.IsString() ? Json::Object().Set("play", written) : written;
        CheckKeys(action, ActionKeys);
        if (!action.Has("like")) {
            // The bus comes from the event in which the action is written, so an action borrowed
            // through "like" keeps its model's bus.
            if (action.Has("play") && !action.Has("bus")) action["bus"] = event.bus;
            BuildAction(std::move(action), built);
            continue;
        }
        const auto model = m_events.find(written["like"].AsString());
        if (model == m_events.end() || written.Size() > 1 || depth > DeepestLike)
            throw AssetError("\"like\" stands alone in its action, and names another event");
        // The model's actions are appended to the same array, so they take the place of the "like"
        // in the order.
        BuildActions(model->second, depth + 1, built);
    }
}

void SoundProject::BuildAction(Json action, Json& built) const {
    const Json play = action.Get("play");
    action.Remove("play");
    // With "by", "play" maps values to sounds, and each pair becomes an action of its own. "by":
    // "ground" with {"grass": "soft", "stone": "hard"} gives one action that plays "soft" when
    // ground is grass, and one that plays "hard" when it is stone. "by" is removed first, or the
    // recursion would take this branch again.
    if (action.Has("by")) {
        const std::string group = action.Get("by").AsString();
        action.Remove("by");
        for (const auto& [value, sounds] : play.Members()) {
            action["when"][group] = value;
            BuildAction(action.Set("play", sounds), built);
        }
        return;
    }

    // All the takes of all the named sounds end up in one set of clips. One sound with a "loop"
    // makes the whole action loop, unless the action sets "loop" itself.
    for (const Json& name : Listed(play)) {
        const auto sound = m_sounds.find(name.AsString());
        if (sound == m_sounds.end()) throw AssetError(fmt::format("there is no sound \"{}\"", name.AsString()));
        for (const auto& [clip, seconds] : sound->second.clips.Members())
            action["clips"][clip] = seconds;
        if (sound->second.recipe.Has("loop") && !action.Has("loop")) action["loop"] = true;
    }
    // This also catches a default bus, which BuildActions has filled in by now.
    if (action.Has("bus") && !m_buses.Has(action.Get("bus").AsString()))
        throw AssetError(fmt::format("there is no bus \"{}\"", action.Get("bus").AsString()));
    for (const Json& name : Listed(action.Get("stop")))
        CheckStopTarget(name.AsString());
    built.Add(std::move(action));
}

void SoundProject::CheckStopTarget(const std::string& name) const {
    // Slots are declared nowhere and exist only where an event uses them, so every definition is
    // searched.
    const auto usesSlot = [&](const auto& entry) { return entry.second.definition["slot"].StringOr("") == name; };
    if (!m_events.contains(name) && !m_buses.Has(name) && std::ranges::none_of(m_events, usesSlot))
        throw AssetError(fmt::format("there is no event, slot or bus \"{}\" to stop", name));
}

std::string SoundProject::EventTable() const {
    pugi::xml_document document;
    pugi::xml_node table = document.append_child("ArrayOfAudioEvent");
    // Events that failed to build get a row too. An absent probability is written as 1.
    for (const auto& entry : m_events) {
        const Event& event = entry.second;
        CatchFor(m_build.GetFaults(), *event.source, entry.first, [&] {
            pugi::xml_node row = table.append_child("AudioEvent");
            row.append_child("Name").text() = entry.first.c_str();
            row.append_child("Soundbank").text() = event.bank.c_str();
            row.append_child("Probability").text() = event.definition["probability"].FloatOr(1);
            AppendRange(row, "Cooldown", event.definition["cooldown"]);
            AppendRange(row, "Delay", event.definition["startDelay"]);
            row.append_child("AudioEventPreset");
        });
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}
