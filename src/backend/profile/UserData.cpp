/*
 * Keeps string values by key, together with a list of the keys changed locally since they were
 * last handed over. Set and Delete change the data, note the key and save. When the operation
 * queue starts, UpdateServerData turns the noted keys into delete and set operations. Data that
 * comes from the server through SetData or ApplyOperation gives way to the noted keys. Init loads
 * both parts from the prefs, and has to run before the rest is used.
 */
#include "backend/profile/UserData.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/UserDataOperations.h"
#include "backend/save/UserPrefs.h"
#include "core/events/EventManager.h"
#include "core/events/records/BackendEvents.h"
#include "core/util/logging/Debug.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"

#include <algorithm>

using ClientOperations::OperationResult;

namespace {

constexpr const char* USERDATA_PREFS_KEY = "UserData";
constexpr const char* USERDATA_MODIFIED_KEY = "UserData_Modified";

} // namespace

DESCRIBE(UserData) {
    STATE(m_data, m_modifiedKeys);
    INJECTS(m_userPrefs, m_clientOperationManager);
}

void UserData::Init(Delegate<void(const TypeInfo&)> onDone) {
    if (std::exchange(m_isInit, true)) return;
    EventManager::AsObservable<OperationQueueStartEvent>().Subscribe(m_compositeDisposable,
                                                                     [this] { UpdateServerData(); });
    m_userPrefs->OnBeforeSave.Add(m_compositeDisposable, [this] { Save(); });
    m_data = m_userPrefs->Deserialize<Values>(USERDATA_PREFS_KEY, USERDATA_PREFS_KEY).value_or(Values());
    m_modifiedKeys = m_userPrefs->Deserialize<std::vector<std::string>>(USERDATA_PREFS_KEY, USERDATA_MODIFIED_KEY)
                         .value_or(std::vector<std::string>());
    // A listener that throws must not stop the start-up: the error is logged and onDone is still
    // called.
    try {
        OnUserDataUpdated();
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("Exception while calling user data callbacks: {0}", error.what());
    }
    onDone(GetTypeInfo());
}

void UserData::Reset() {
    m_isInit = false;
    // Drops the queue and save subscriptions, so that the next Init does not double them. The
    // values stay in memory until that Init loads them again.
    m_compositeDisposable.Clear();
}

std::optional<std::string> UserData::GetString(const std::string& key) const {
    return HasKey(key) ? std::optional(m_data.At(key)) : std::nullopt;
}

std::int64_t UserData::GetLong(const std::string& key) const {
    // A stored "0", a missing key and text that does not parse all give 0; a caller that must tell
    // them apart needs HasKey or GetString.
    return Strings::ParseInt64(m_data.GetOr(key)).value_or(0);
}

void UserData::Set(const std::string& key, const std::string& value) {
    // Setting the same value again does not make the store dirty. A missing key differs from any
    // value, even an empty one, so it is still stored.
    if (GetString(key) == value) return;
    m_data.Set(key, value);
    if (std::ranges::count(m_modifiedKeys, key) == 0) m_modifiedKeys.push_back(key);
    Save();
}

// There is no separate list of deletions: a noted key that is missing from m_data stands for one.
void UserData::Delete(const std::string& key) {
    m_data.Remove(key);
    m_modifiedKeys.push_back(key);
    Save();
}

void UserData::SetData(Values values) {
    // Local changes win. With a = 5 set and c deleted locally, the server's {a: 1, b: 2, c: 3}
    // becomes {a: 5, b: 2}. The loop reads the old m_data, so it must run before the assignment
    // below. The keys stay noted, as they are still to be sent.
    for (const std::string& key : m_modifiedKeys) {
        if (HasKey(key)) {
            values.Set(key, m_data.At(key));
        } else {
            values.Remove(key);
        }
    }
    m_data = std::move(values);
    Save();
    OnUserDataUpdated();
}

// An operation that is applied again after an answer is older than any change that has not been handed over yet.
OperationResult UserData::ApplyOperation(const ClientOperations::UserDataSetOperation& operation) {
    // Works in memory only: it neither notes the keys nor saves. The result is Succeed even if
    // every key was skipped.
    for (const auto& [key, value] : operation.data) {
        if (std::ranges::count(m_modifiedKeys, key) == 0) m_data.Set(key, value);
    }
    return OperationResult::Succeed;
}

OperationResult UserData::ApplyOperation(const ClientOperations::UserDataDeleteOperation& operation) {
    for (const std::string& key : operation.keys) {
        // A key that was set again after this deletion was made is noted, and so keeps its newer
        // value.
        if (std::ranges::count(m_modifiedKeys, key) == 0) m_data.Remove(key);
    }
    return OperationResult::Succeed;
}

void UserData::UpdateServerData() {
    if (!IsDirty()) return;
    // The deletions go first and take their keys off the list. The Save at the end stores the
    // shortened list, so keys already handed over are not sent again after a restart.
    SendDeletedKeys();
    SendChangedKeys();
    Save();
}

void UserData::SendDeletedKeys() {
    std::vector<std::string> deleted = m_modifiedKeys;
    // Leaves the keys without a value: with a and b noted and only a in m_data, b is sent as
    // deleted and a remains noted. An empty list makes no operation.
    std::erase_if(deleted, [this](const std::string& key) { return HasKey(key); });
    if (!deleted.empty() && m_clientOperationManager->Apply<ClientOperations::UserDataDeleteOperation>(deleted) ==
                                OperationResult::Succeed) {
        std::erase_if(m_modifiedKeys, [this](const std::string& key) { return !HasKey(key); });
    }
}

void UserData::SendChangedKeys() {
    Values changed;
    for (const std::string& key : m_modifiedKeys) {
        // Takes the value of this moment, so a key set to 1, 2 and then 3 between two queue starts
        // is sent once, as 3.
        if (HasKey(key)) changed.Set(key, m_data.At(key));
    }
    if (!changed.empty() &&
        m_clientOperationManager->Apply<ClientOperations::UserDataSetOperation>(changed) == OperationResult::Succeed) {
        m_modifiedKeys.clear();
    }
}

// The key list is saved beside the data so that unsent changes survive a restart. The two belong
// together: a listed key without a value would be read as a deletion.
void UserData::Save() {
    m_userPrefs->SetString(USERDATA_PREFS_KEY, ToJsonText(m_data));
    m_userPrefs->SetString(USERDATA_MODIFIED_KEY, ToJsonText(m_modifiedKeys));
}
