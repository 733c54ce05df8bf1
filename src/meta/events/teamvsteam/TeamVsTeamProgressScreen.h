#pragma once

#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "backend/responses/Team.h"
#include "backend/responses/TeamVsTeamEventResponse.h"
#include "engine/async/ReactiveValue.h"
#include "engine/async/Task.h"
#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class FrameBadge;
class Image;
class Label;
class LocalizedRichText;
class RectTransform;
class RewardObjectFloater;
class SceneObjectFactory;
class TeamInfoElement;
class TeamVsTeamCharacterLoader;
class TeamVsTeamEventInfoPopup;
class TeamVsTeamEventManager;
class TeamVsTeamInfoRewardBubble;
class TeamVsTeamSpriteMapping;
namespace PaddockMeta {
class PlayerProfile;
}

// One player's badge in a row of the progress screen; the player's own stands out.
class TeamVsTeamPlayerAvatar : public Behaviour {
    DESCRIBED(TeamVsTeamPlayerAvatar, Behaviour)

public:
    Ref<FrameBadge> Badge() const { return m_badge; }
    void SetOwnPlayer(bool own);
    // "+N" rises from the badge and fades, in about 2.2 s.
    Routine AnimateTokenCount(int tokens);

    std::string PlayerTag;
    TvT::Team PlayerTeam = TvT::Team::Undefined;
    TeamVsTeamMember Player;

private:
    void OnAwake() override;

    Ref<FrameBadge> m_badge;
    Ref<Label> m_tokenCount;
    Ref<RectTransform> m_tokenCountOrigPos;
    std::vector<Ref<SceneObject>> m_vfx;
    Ref<Image> m_frameTeam;
    Color m_tokenCountOrigColor;
};

// The rope between the two sides: side A's bar grows towards side B's as its share rises, and the flag marks the
// middle. Mirrored where lines read from the right, side A stands on the right and the flag moves the other way. It
// walks towards its targets one point at a time.
class CompetitionMeter : public Behaviour {
    DESCRIBED(CompetitionMeter, Behaviour)

public:
    // Shows it at once, and forgets the targets.
    void SetTugOfWarScore(int score);
    // Walks there, or wobbles about it when it is there already.
    void UpdateTugOfWarScore(int score);
    int TugOfWarScore() const { return m_tugOfWarScore; }
    // Tells every assignment, also of the same score.
    const ReactiveValue<int>& CurrentTugOfWarScore() const { return m_currentTugOfWarScore; }
    bool TugOfWarAnimationEnabled() const { return m_tugOfWarAnimationEnabled; }
    void SetTugOfWarAnimationEnabled(bool enabled) { m_tugOfWarAnimationEnabled = enabled; }
    bool IsTugOfWarAnimationInProgress() const { return !m_tugOfWarTargets.empty(); }
    Ref<RectTransform> GetFlyerTarget(TvT::Team team) const;
    Ref<RectTransform> FlyerTarget() const { return m_flagCounter; }
    // Side A on the right.
    bool IsMirrored() const;
    // A token's path bends away from the middle on its side's half of the screen.
    bool BendsFlyerBack(TvT::Team team) const { return (team == TvT::Team::TeamA) != IsMirrored(); }

private:
    void OnAwake() override;
    void OnFrame() override;
    void SetTugOfWarValue(int score);
    int Cap() const;

    Ref<RectTransform> m_teamMeterLeft;
    Ref<RectTransform> m_teamMeterRight;
    Ref<RectTransform> m_flagCounter;
    Ref<RectTransform> m_flyerTargetTeamA;
    Ref<RectTransform> m_flyerTargetTeamB;
    float m_length = 300;
    Ref<Label> m_scoreLeft;
    Ref<Label> m_scoreRight;
    Ref<TeamVsTeamEventInfoPopup> m_infoPopup;
    float m_updateTugOfWarDelay = 0.08f;
    // From the first inclusive to the second exclusive.
    Vector2Int m_tugOfWarStruggleAmount{2, 4};
    Vector2Int m_tugOfWarStruggleRange{1, 3};

    float m_value = 0;
    float m_meterLeftOrigLength = 0;
    float m_meterRightOrigLength = 0;
    int m_tugOfWarScore = 0;
    std::stack<int> m_tugOfWarTargets;
    float m_tugOfWarAnimationTimer = 0;
    ReactiveValue<int> m_currentTugOfWarScore;
    bool m_tugOfWarAnimationEnabled = false;
};

// The main page of the info popup: the round's two answers as the sides' names with their figures, a row of badges
// for each group, the rope, and the round's reward. Each time it is set up it replays what has changed since the
// player last looked: tokens fly from the badges of those who earned them, and then the rope walks.
class TeamVsTeamProgressScreen : public Behaviour {
    DESCRIBED(TeamVsTeamProgressScreen, Behaviour)

public:
    using Event = std::shared_ptr<TeamVsTeamEventResponse>;

    void OnAppeared();
    void UpdateCurrentDay();
    void InitTugOfWarScore();
    Ref<RectTransform> GetTeamFlyerTarget(TvT::Team team) const;
    Ref<Transform> GetTeamMembersContainer(TvT::Team team) const;
    const std::vector<Ref<TeamVsTeamPlayerAvatar>>* GetTeamAvatars(TvT::Team team) const;
    // A place for the figures to react to the winner; they have nothing to play yet.
    void PlayCelebrityReactions(TvT::Team winner) {}

    Event ActiveEvent() const;
    TvT::Team OwnTeam() const;
    int CurrentDay() const;
    Ref<TeamVsTeamInfoRewardBubble> InfoRewardBubble() const { return m_infoRewardBubble; }
    Ref<CompetitionMeter> GetCompetitionMeter() const { return m_competitionMeter; }

private:
    void OnEnable() override;
    void BuildAvatars();
    void BuildRow(const std::vector<TeamVsTeamMember>& members, TvT::Team side);
    Routine AnimatePlayerContributions();
    void SpawnTokenFlyer(Ref<TeamVsTeamPlayerAvatar> avatar, std::shared_ptr<int> pending);

    Ref<CompetitionMeter> m_competitionMeter;
    Ref<TeamVsTeamInfoRewardBubble> m_infoRewardBubble;
    Ref<RewardObjectFloater> m_tokenFlyerTemplate;
    float m_flyerDelay = 0.15f;
    Ref<RectTransform> m_flyerTargetTeamA;
    Ref<RectTransform> m_flyerTargetTeamB;
    Ref<Transform> m_membersContainerTeamA;
    Ref<Transform> m_membersContainerTeamB;
    Ref<SceneObject> m_playerAvatarTemplate;
    Ref<LocalizedRichText> m_nameTeamA;
    Ref<LocalizedRichText> m_nameTeamB;
    Ref<TeamVsTeamCharacterLoader> m_characterLoaderTeamA;
    Ref<TeamVsTeamCharacterLoader> m_characterLoaderTeamB;
    Ref<TeamInfoElement> m_teamA;
    Ref<TeamInfoElement> m_teamB;
    Inject<TeamVsTeamEventInfoPopup> m_infoPopup;
    Inject<TeamVsTeamEventManager> m_eventManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<TeamVsTeamSpriteMapping> m_spriteMapping;
    Inject<PaddockMeta::PlayerProfile> m_playerProfile;

    bool m_appeared = false;
    bool m_built = false;
    std::vector<Ref<TeamVsTeamPlayerAvatar>> m_avatarsTeamA;
    std::vector<Ref<TeamVsTeamPlayerAvatar>> m_avatarsTeamB;
    Lifetime m_contributions;
};
