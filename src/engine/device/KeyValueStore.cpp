/*
 * Holds the settings of a run in one JSON object, read from the file when the store is first used.
 * Getters read that object, while writers change it in memory and mark it changed. Save() writes
 * the whole object out if it is marked; hooks call it on pause and at teardown.
 */
#include "engine/device/KeyValueStore.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/device/Folders.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FrameLoop.h"

namespace {

Json Load(const std::string& path) {
    const std::optional<std::string> text = Files::TryRead(path);
    if (!text) return Json::Object();
    std::optional<Json> values = Json::TryParse(*text);
    // Text that parses but is no object, such as a list, counts as damaged too. The damaged file
    // stays on disk until a later change is saved over it.
    if (values && values->IsObject()) return std::move(*values);
    Log::Warning("The device settings in " + path + " are damaged; starting with none");
    return Json::Object();
}

// The order of the members matters: values is loaded from path, so path must be initialised first.
struct Store {
    std::string path = Files::Join(Folders::Persistent(), "device.json");
    Json values = Load(path);
    bool changed = false;
};

PerRun<Store> s_store;

// Writers must come through here, since a change made without the mark would be skipped by Save().
Json& Edit() {
    s_store->changed = true;
    return s_store->values;
}

void SaveOnPause() {
    Engine::PauseChanged().Add(Owner::Run(), [](bool paused) {
        if (paused) KeyValueStore::Save();
    });
}

void SaveOnExit() {
    // A killed run loses what it had not saved.
    if (!Engine::IsKilled()) KeyValueStore::Save();
}

// After the services have gone, because their dispose hooks may still write.
constexpr int AfterServices = 15;
const RunHook s_saveOnPause(RunStage::Begin, SaveOnPause);
const RunHook s_saveOnExit(RunStage::Teardown, SaveOnExit, AfterServices);

} // namespace

bool KeyValueStore::HasKey(std::string_view key) {
    return s_store->values.Has(key);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) {
    const Json& value = s_store->values.Get(key);
    return value.IsInteger() ? value.IntOr(fallback) : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) {
    const Json& value = s_store->values.Get(key);
    return value.IsReal() ? value.FloatOr(fallback) : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) {
    return s_store->values.Get(key).StringOr(fallback);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Edit().Set(key, value);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Edit().Set(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Edit().Set(key, value);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    Edit().Remove(key);
}

void KeyValueStore::DeleteAll() {
    Edit() = Json::Object();
}

bool KeyValueStore::Save() {
    // IfMade keeps a run that touched no setting from loading the file just to save it.
    Store* store = s_store.IfMade();
    if (!store || !store->changed) return true;
    try {
        Files::Replace(store->path, store->values.Dump(2));
    } catch (const FileError& error) {
        Log::Warning(std::string("The device settings were not saved: ") + error.what());
        return false;
    }
    // Reached only after a successful write, so a failed one stays marked and the next Save()
    // tries again.
    store->changed = false;
    return true;
}

std::string KeyValueStore::FilePath() {
    return s_store->path;
}
