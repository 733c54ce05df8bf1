/*
 * Declares the behaviour behind the chat page's controls, while the ChatTabMessages it points to
 * draws the messages. Callers hand it a new state through the public methods, such as a connection
 * that opened or closed or a changed team, and the click handlers answer the player. What depends
 * on time is kept here as plain numbers: the request frequency, the last reconnection attempt, the
 * sent messages and the end of the flood protection. Services come in as Inject members and scene
 * objects as Ref members.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/responses/TeamRecords.h"
#include "engine/async/Task.h"
#include "engine/base/Lifetime.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Button;
class ClientOperationManager;
class FrameBadge;
class Image;
class InboxManager;
class Label;
class LocalizedRichText;
class MessageManager;
class MetaGameParameters;
class SceneObject;
class TeamManager;
class UserPrefs;

namespace PaddockMeta {

// Declared inside the namespace because the list's class lives there; the same line among the
// global declarations above would name a different type.
class ChatTabMessages;

// The team chat's page: the team's emblem and name over the list, and the buttons around it, to write, to ask the
// team for lives and to answer join requests, each kept in the state that the chat, a ban, the flood guard and the
// life request's cooldown call for. It also paces the chat's reconnections.
class ChatTab : public Behaviour {
    DESCRIBED(ChatTab, Behaviour)

public:
    static constexpr const char* ChatSpamButtonKey = "ChatSpamButton";

    void Refresh();
    // The text is taken by value, so a routine that suspends keeps its own copy and does not
    // depend on the caller's string still being there.
    Routine SendChatMessage(std::string text);
    std::int64_t RemainingTimeBeforeNextRequest() const;
    void ToggleLifeRequestButton(bool available, bool requestOngoing);
    void UpdateJoinRequestButtonState(const Teams::Team& team);
    void UpdateChatBanStatus();
    void ChatConnectionStatus(bool connected);
    void ChatConnected();
    void CheckFloodProtection();
    bool UnreadMessagesExist() const;

    void OnAskButtonClicked();
    void OnDisabledAskButtonClicked();
    void OnBannedChatButtonClicked();
    void OnRequestsButtonClicked();
    void OnChatButtonClicked();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    TeamManager& Manager() const;
    const std::optional<Teams::Team>& MyTeam() const;

    Inject<MessageManager> m_messageManager;
    Inject<ClientOperationManager> m_clientOperationManager;
    Inject<TeamManager> m_teamManager;
    Inject<InboxManager> m_inboxManager;
    Inject<UserPrefs> m_userPrefs;
    Inject<MetaGameParameters> metaGameParameters;
    Ref<FrameBadge> m_badge;
    Ref<Label> m_teamName;
    Ref<Button> m_askLivesButton;
    Ref<SceneObject> m_inactiveAskLivesButton;
    Ref<LocalizedRichText> m_livesCounterHoursMinutes;
    Ref<LocalizedRichText> m_livesCounterMinutesSeconds;
    Ref<SceneObject> m_livesTimer;
    Ref<SceneObject> m_livesSpinner;
    Ref<Button> m_requestsButton;
    Ref<SceneObject> m_requestsNotification;
    std::string m_inboxFullKey = "CHAT/inboxFull";
    std::string m_lifeRequestCooldownKey = "CHAT/lifeRequestCooldown";
    std::string m_chatBannedKey = "CHAT/banned";
    std::string m_chatBannedDaysKey = "CHAT/bannedDays";
    std::string m_chatBannedPermanentlyKey = "CHAT/bannedForGood";
    std::string m_noConnectionKey = "CHAT/noConnection";
    std::string m_chatGenericError = "CHAT/errorGeneric";
    std::string m_chatFilteredError = "CHAT/filtered";
    Ref<TeamManager> m_testTeam;
    Ref<Button> m_chatButton;
    Ref<Button> m_bannedChatButton;
    Ref<SceneObject> m_chatSpamButton;
    Ref<SceneObject> m_noNetworkIcon;
    Ref<ChatTabMessages> m_chatTabMessages;
    bool m_useTestTeam = false;
    std::int64_t m_lifeRequestFrequencyInMillis = 0;
    // Starts below zero, so it differs from every count of seconds from zero up.
    std::int64_t m_updateSecondCounter = -1;
    double m_lastReconnectionAttempt = 0;
    std::vector<double> m_sentMessages;
    double m_floodProtectionEnd = 0;
    // As the last member it is destroyed first, so what is tied to it ends while the other fields
    // still exist.
    Lifetime m_listening;
};

} // namespace PaddockMeta
