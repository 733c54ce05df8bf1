#pragma once

#include <optional>

#include "backend/responses/TeamRecords.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "social/widgets/ContentProviders.h"

class MetaGameParameters;
class TeamManager;

// What a screen's team conditions ask of: the player's own team, and whether the team chat is switched on.
class ITeamInfo {
public:
    virtual ~ITeamInfo() = default;
    virtual const std::optional<Teams::Team>& Team() const = 0;
    virtual bool ChatEnabled() const = 0;
};

// Offers the player's team to the conditions below it, and has them look again whenever the team changes.
class TeamInfoContainer : public Behaviour, public ITeamInfo, public IDynamicUpdate {
    DESCRIBED(TeamInfoContainer, Behaviour)

public:
    const std::optional<Teams::Team>& Team() const override;
    bool ChatEnabled() const override;
    Signal<>& OnContentUpdate() override { return m_onContentUpdate; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Changed() { m_onContentUpdate(); }

    Inject<TeamManager> m_teamManager;
    Inject<MetaGameParameters> metaGameParameters;
    Signal<> m_onContentUpdate;
};
