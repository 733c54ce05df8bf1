#pragma once

#include "core/services/IInitializable.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"
#include "services/mailbox/IInternalMailbox.h"

#include <algorithm>
#include <vector>

class IUserPrefs;

// The messages that wait for the map, in order of priority. It starts with those in the save file; it can write its
// persistent messages back, but nothing asks it to yet, so a message lasts for the run.
class InternalMailbox : public Object, public ITickable, public IInitializable, public IInternalMailbox {
    DESCRIBED(InternalMailbox, Object)

public:
    static constexpr const char* MAILBOX_KEY = "internal_mailbox";

    // Saves when asked to.
    void Tick() override;
    bool IsInit() const override { return m_isInit; }
    void Init(Delegate<void(const TypeInfo&)> onInitDone) override;
    void BeforeReset() override {}
    void Reset() override;

    void AddMessage(std::shared_ptr<IMessage> message) override;
    void RemoveMessage(const IMessage& message) override;
    bool HasMessage(const IMessage& message) const;
    template <class Message>
    bool HasMessageOfType() const {
        return std::ranges::any_of(m_messages,
                                   [](const auto& queued) { return dynamic_cast<Message*>(queued.get()) != nullptr; });
    }
    const std::vector<std::shared_ptr<IMessage>>& GetMessages() const { return m_messages; }

private:
    // Lower priorities first.
    struct MessageSorter {
        bool operator()(const std::shared_ptr<IMessage>& first, const std::shared_ptr<IMessage>& second) const {
            return first->Priority() < second->Priority();
        }
    };

    void Load();
    // Writes the queued persistent messages, by class name, under MAILBOX_KEY.
    void Save();

    Inject<IUserPrefs> m_userPrefs;
    MessageSorter m_sorter;
    std::vector<std::shared_ptr<IMessage>> m_messages;
    bool m_needsToSave = false;
    bool m_isInit = false;
};
