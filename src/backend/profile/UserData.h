#pragma once

#include "backend/operations/OperationResult.h"
#include "core/services/IInitializable.h"
#include "engine/async/Subscription.h"
#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Signal.h"
#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

#include <optional>

class ClientOperationManager;
class UserPrefs;
namespace ClientOperations {
struct UserDataDeleteOperation;
struct UserDataSetOperation;
} // namespace ClientOperations

// Small facts that follow the player's account. Changes are kept by key, and become client operations whenever the
// queue is about to be sent.
class UserData : public Object, public IInitializable {
    DESCRIBED(UserData, Object)

public:
    using Values = OrderedMap<std::string, std::string>;

    bool IsInit() const override { return m_isInit; }
    void Init(Delegate<void(const TypeInfo&)> onDone) override;
    void BeforeReset() override {}
    void Reset() override;

    bool IsDirty() const { return !m_modifiedKeys.empty(); }
    bool HasKey(const std::string& key) const { return m_data.Contains(key); }
    std::optional<std::string> GetString(const std::string& key) const;
    // 0 when it is absent or no number.
    std::int64_t GetLong(const std::string& key) const;
    int GetInt(const std::string& key) const { return static_cast<int>(GetLong(key)); }

    void Set(const std::string& key, const std::string& value);
    void Set(const std::string& key, std::int64_t value) { Set(key, std::to_string(value)); }
    void Delete(const std::string& key);

    // Takes the server's store, except for the keys that it has not heard of yet.
    void SetData(Values values);
    ClientOperations::OperationResult ApplyOperation(const ClientOperations::UserDataSetOperation& operation);
    ClientOperations::OperationResult ApplyOperation(const ClientOperations::UserDataDeleteOperation& operation);
    void UpdateServerData();
    void Save();

    // After loading, and after each answer of the server.
    Signal<> OnUserDataUpdated;

private:
    void SendDeletedKeys();
    void SendChangedKeys();

    Inject<UserPrefs> m_userPrefs;
    Inject<ClientOperationManager> m_clientOperationManager;
    Values m_data;
    std::vector<std::string> m_modifiedKeys;
    SubscriptionBag m_compositeDisposable;
    bool m_isInit = false;
};
