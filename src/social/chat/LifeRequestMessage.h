#pragma once

#include <optional>
#include <string>

#include "backend/responses/TeamRecords.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Button;
class FrameBadge;
class Image;
class Inventory;
class LocalizedRichText;
class MetaGameParameters;
class SceneObject;
class SceneObjectFactory;
class ShopSpriteMapping;
class SceneObject;
class TeamManager;

namespace PaddockMeta {

class ChatTabMessages;

// The base of the chat's rows that stand for a member.
class Message : public Behaviour {
    DESCRIBED(Message, Behaviour)

public:
    std::string ID;

protected:
    Ref<FrameBadge> m_badge;
    Ref<SceneObject> m_leaderIcon;
};

// A member's request for lives in the chat: how many have helped, and a button to send one, which earns the giver
// coins.
class LifeRequestMessage : public Message {
    DESCRIBED(LifeRequestMessage, Message)

public:
    static constexpr int DefaultMaxHelps = 5;

    void Setup(const Ref<ChatTabMessages>& list, const std::optional<LifeRequest>& request);
    std::int64_t Time() const { return m_request ? m_request->created : 0; }
    const Ref<Button>& HelpButton() const { return m_helpButton; }
    const Ref<Button>& DisabledHelpButton() const { return m_disabledHelpButton; }

    int MaxHelps = DefaultMaxHelps;

private:
    void OnHelp();
    void OnDisabledHelp();
    void RewardGiver();
    // From the help button to the coin counter; the counter waits for them.
    void FlyCoins(int reward) const;

    Inject<TeamManager> m_teamManager;
    Inject<Inventory> m_inventory;
    Inject<MetaGameParameters> m_metaGameParameters;
    Inject<ShopSpriteMapping> m_shopSpriteMapping;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Ref<SceneObject> m_coinFlier;
    Ref<LocalizedRichText> m_message;
    Ref<LocalizedRichText> m_counter;
    Ref<Image> m_progressFill;
    Ref<Button> m_helpButton;
    Ref<Button> m_disabledHelpButton;
    std::string m_alreadyHelped = "CHAT/alreadyHelped";
    std::string m_needToBeOnline = "CHAT/needToBeOnline";
    Ref<ChatTabMessages> m_chatTabMessages;
    std::optional<LifeRequest> m_request;
};

} // namespace PaddockMeta
