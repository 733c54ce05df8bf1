#pragma once

#include <string>

#include "backend/responses/TeamRecords.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Button;
class GameEvent;
class ClientOperationManager;
class Inventory;
class MetaGameParameters;
class TeamDetails;
class TeamManager;
class TeamNavigation;

// Founds a team from the form beside it, once its name is long enough and the player has the coins.
class CreateTeamTab : public Behaviour {
    DESCRIBED(CreateTeamTab, Behaviour)

public:
    static constexpr int ShortestName = 2;

    void Create();
    void ResetTeam();
    void CreateTeamRequest(const Teams::Team& team, const Ref<TeamNavigation>& navigation);
    void OutOfCoins(const std::string& landingScreen);

private:
    void OnStart() override;
    // Once the form's texts are clean.
    void CreateCleaned();
    void SendCreateRequest(const Teams::Team& team, const Ref<TeamNavigation>& navigation);

    Inject<TeamManager> m_teamManager;
    Inject<MetaGameParameters> metaGameParameters;
    Inject<Inventory> m_inventory;
    Inject<ClientOperationManager> m_clientOperationManager;
    Ref<TeamDetails> m_teamDetails;
    Ref<Button> m_createButton;
    // Shows a floating text, with a payload of its id.
    Ref<GameEvent> m_errorGameEvent;
    std::string m_successTitle = "TEAMS/createdTitle";
    std::string m_successBody = "TEAMS/created";
    std::string m_errorNameTooShortKey = "TEAMS/nameTooShort";
    std::string m_joinRequestAccepted = "TEAMS/joinAcceptedMeanwhile";
};
