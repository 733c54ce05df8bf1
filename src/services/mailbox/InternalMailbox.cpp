#include "services/mailbox/InternalMailbox.h"

#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "engine/reflect/Describe.h"
#include "services/mailbox/Messages.h"

namespace {

template <class... Messages>
std::shared_ptr<IMessage> CreateOneOf(const std::string& className) {
    std::shared_ptr<IMessage> message;
    const bool known = ((TypeOf<Messages>().Name() == className && (message = std::make_shared<Messages>())) || ...);
    if (!known) throw JsonError("\"" + className + "\" is not a persistent message");
    return message;
}

std::shared_ptr<IMessage> CreatePersistentMessage(const std::string& className) {
    return CreateOneOf<CheckCustomAvatarsMessage, CheckStarChestRewardMessage, BonfireEndMessage, BonfireStartMessage,
                       ShopEventEndMessage, ShopEventStartMessage, EndGameEventEndMessage, EndGameEventStartMessage,
                       RequestNotificationsPermissionMessage>(className);
}

} // namespace

DESCRIBE(InternalMailbox) {
    INJECTS(m_userPrefs);
}

void InternalMailbox::Init(Delegate<void(const TypeInfo&)> onInitDone) {
    if (m_isInit) return;
    m_isInit = true;
    Load();
    onInitDone(GetTypeInfo());
}

void InternalMailbox::Reset() {
    m_messages.clear();
    m_isInit = false;
}

void InternalMailbox::Load() {
    m_messages.clear();
    try {
        const Json stored = Json::Parse(m_userPrefs->GetString(MAILBOX_KEY, "[]"));
        for (const Json& message : stored.Items()) {
            m_messages.push_back(CreatePersistentMessage(message["__type"].AsString()));
        }
    } catch (const JsonError& error) {
        Debug::LogErrorFormat("[InternalMailbox] The stored messages are unreadable: {0}", error.what());
        m_messages.clear();
    }
}

void InternalMailbox::AddMessage(std::shared_ptr<IMessage> message) {
    if (HasMessage(*message)) return;
    m_messages.push_back(std::move(message));
    std::ranges::stable_sort(m_messages, m_sorter);
}

void InternalMailbox::RemoveMessage(const IMessage& message) {
    const auto found = std::ranges::find_if(m_messages, [&](const auto& queued) { return queued->Equals(message); });
    if (found != m_messages.end()) m_messages.erase(found);
}

bool InternalMailbox::HasMessage(const IMessage& message) const {
    return std::ranges::any_of(m_messages, [&](const auto& queued) { return queued->Equals(message); });
}
