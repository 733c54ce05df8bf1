#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/responses/Team.h"
#include "engine/assets/AssetReference.h"
#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DataAsset.h"

class Button;
class IAddressableCache;
class ImageShine;
class RigRenderer;
class Sprite;

// Who stands for each answer, round by round: an animated figure, a skin of it, and an icon.
class TeamVsTeamCharactersConfig : public DataAsset {
    DESCRIBED(TeamVsTeamCharactersConfig, DataAsset)

public:
    struct TeamConfig {
        DESCRIBED(TeamConfig)

        // A template; unset for none.
        AssetReference characterReference;
        // Empty for the template's own.
        std::string skin;
        Ref<Sprite> avatar;
    };

    struct RoundConfig {
        DESCRIBED(RoundConfig)

        // Null for a side that is neither.
        const TeamConfig* GetTeamConfig(TvT::Team team) const;

        int round = 0;
        TeamConfig teamA;
        TeamConfig teamB;
    };

    // The first listed for that round; null for none.
    const RoundConfig* GetConfigForRound(int round) const;

private:
    std::vector<RoundConfig> m_rounds;
};

// Shows one side's figure of a round. A newer request replaces the figure that an older one is still loading.
class TeamVsTeamCharacterLoader : public Behaviour {
    DESCRIBED(TeamVsTeamCharacterLoader, Behaviour)

public:
    void CreateCharacter(int round);
    void RemoveCharacter();

private:
    Routine LoadTemplate(TeamVsTeamCharactersConfig::TeamConfig config);

    TvT::Team m_team = TvT::Team::Undefined;
    Ref<TeamVsTeamCharactersConfig> m_config;
    Inject<IAddressableCache> m_addressableCache;
    Ref<RigRenderer> m_character;
    Ref<SceneObject> m_characterObject;
    Lifetime m_loading;
};

// The button that picks a side. Only its first press counts; a second one turns it off.
class ChooseTeamElement : public Behaviour {
    DESCRIBED(ChooseTeamElement, Behaviour)

public:
    void OnChooseClicked();

private:
    void OnEnable() override;

    TvT::Team m_team = TvT::Team::Undefined;
    Ref<Button> m_chooseButton;
    SubscriptionBag m_disposables;
    bool m_subscribed = false;
    bool m_chosen = false;
};

// A side's panel, lit while it is the player's.
class TeamInfoElement : public Behaviour {
    DESCRIBED(TeamInfoElement, Behaviour)

public:
    bool IsSelected() const { return m_isSelected; }
    void SetIsSelected(bool selected);

private:
    std::vector<Ref<SceneObject>> m_vfx;
    Ref<ImageShine> m_shiny;
    bool m_isSelected = false;
};
