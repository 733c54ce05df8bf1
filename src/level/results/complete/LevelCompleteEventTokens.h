#pragma once

#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Image;
class Label;
class ITeamVsTeamEventManager;
class TeamVsTeamSpriteMapping;

// Shows on the win popup the token that the win has earned for the player's side of a team-vs-team event: two while the
// doubler runs.
class LevelCompleteEventTokens : public Behaviour {
    DESCRIBED(LevelCompleteEventTokens, Behaviour)

public:
    // Nothing unless the player takes part in the present round.
    void Show();

private:
    Routine CelebrityEventTokensFlow(int tokenCount, int team);
    Routine CountDownDoubler();

    Ref<SceneObject> m_celebrityEventRoot;
    std::vector<Ref<Image>> m_celebrityEventTokens;
    Ref<SceneObject> m_celebrityEventTokenDoubler;
    Ref<Label> m_celebrityEventTokenDoublerTimeLeft;
    Inject<ITeamVsTeamEventManager> m_tvtEventManager;
    Inject<TeamVsTeamSpriteMapping> m_celebritySpriteMapping;
};
