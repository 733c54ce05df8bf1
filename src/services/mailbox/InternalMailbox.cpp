/*
 * Queues messages for the map and turns the persistent ones into JSON and back. Init loads the
 * stored class names once and rebuilds a message from each, Tick writes the queue out when
 * m_needsToSave is set, and Reset empties the queue so that a later Init loads again. Adding,
 * removing and looking up go by Equals, and an addition re-sorts the queue by priority.
 */
#include "services/mailbox/InternalMailbox.h"

#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "engine/reflect/Describe.h"
#include "services/mailbox/Messages.h"

namespace {

template <class... Messages>
std::shared_ptr<IMessage> CreateOneOf(const std::string& className) {
    std::shared_ptr<IMessage> message;
    // The fold stops at the first class whose name matches. Only the name is stored, so each
    // listed class must be default constructible; an unknown name throws JsonError, which Load
    // catches.
    const bool known = ((TypeOf<Messages>().Name() == className && (message = std::make_shared<Messages>())) || ...);
    if (!known) throw JsonError("\"" + className + "\" is not a persistent message");
    return message;
}

template <class... Messages>
std::string NameIfOneOf(const IMessage& message) {
    std::string name;
    const auto nameIf = [&]<class Message>() {
        if (dynamic_cast<const Message*>(&message) == nullptr) return false;
        name = TypeOf<Message>().Name();
        return true;
    };
    (nameIf.template operator()<Messages>() || ...);
    return name;
}

// Saving and loading share this list. A persistent message left out of it is skipped by Save, and
// its name makes Load fail. The order here has no effect on the order in which messages run.
#define PERSISTENT_MESSAGES                                                                           \
    CheckCustomAvatarsMessage, CheckStarChestRewardMessage, BonfireEndMessage, BonfireStartMessage,   \
        ShopEventEndMessage, ShopEventStartMessage, EndGameEventEndMessage, EndGameEventStartMessage, \
        RequestNotificationsPermissionMessage

std::shared_ptr<IMessage> CreatePersistentMessage(const std::string& className) {
    return CreateOneOf<PERSISTENT_MESSAGES>(className);
}

// Empty for a message that lasts for the run only.
std::string PersistentClassName(const IMessage& message) {
    return NameIfOneOf<PERSISTENT_MESSAGES>(message);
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

void InternalMailbox::Tick() {
    if (m_needsToSave) Save();
}

void InternalMailbox::Save() {
    Json stored = Json::Array();
    for (const auto& message : m_messages) {
        const std::string className = PersistentClassName(*message);
        if (!className.empty()) stored.Add(Json::Object({{"__type", className}}));
    }
    m_userPrefs->SetString(MAILBOX_KEY, stored.Dump());
    m_needsToSave = false;
}

void InternalMailbox::Reset() {
    m_messages.clear();
    m_needsToSave = false;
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
        // One unreadable entry discards the whole queue, including the messages rebuilt before it.
        m_messages.clear();
    }
}

void InternalMailbox::AddMessage(std::shared_ptr<IMessage> message) {
    if (HasMessage(*message)) return;
    m_messages.push_back(std::move(message));
    // Stable, so messages of equal priority keep the order in which they were posted.
    std::ranges::stable_sort(m_messages, m_sorter);
}

void InternalMailbox::RemoveMessage(const IMessage& message) {
    const auto found = std::ranges::find_if(m_messages, [&](const auto& queued) { return queued->Equals(message); });
    if (found != m_messages.end()) m_messages.erase(found);
}

bool InternalMailbox::HasMessage(const IMessage& message) const {
    return std::ranges::any_of(m_messages, [&](const auto& queued) { return queued->Equals(message); });
}
