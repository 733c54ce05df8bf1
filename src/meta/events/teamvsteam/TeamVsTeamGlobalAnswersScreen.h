/*
 * Declares the answers page and the row it repeats for each prompt. The page creates a row, sets
 * its available state and then, for rounds with results, passes on the texts, the two shares and
 * possibly a badge. Both share setters multiply a width stored by OnAwake, so they depend on the
 * row having woken first.
 */
#pragma once

#include <memory>

#include "backend/responses/Team.h"
#include "engine/async/Task.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class FrameBadge;
class LocalizedRichText;
class RectTransform;
class SceneObjectFactory;
class ScrollView;
class TeamVsTeamEventInfoPopup;
class TeamVsTeamEventManager;
class UIScrollToSelectionXY;
struct TeamVsTeamEventResponse;
namespace PaddockMeta {
class PlayerProfile;
}

// One round's question on the answers page: how its totals split between the answers, and the player's badge on the
// side they took.
class TeamVsTeamRoundStatsElement : public Behaviour {
    DESCRIBED(TeamVsTeamRoundStatsElement, Behaviour)

public:
    void SetAvailableState(bool available);
    void Init(const std::shared_ptr<TeamVsTeamEventResponse>& event, int promptIndex);
    // Shares from 0 to 1.
    void SetResultTeamA(float share) { SetSliderWidth(*m_sliderTeamA, m_fullSliderWidthA * share); }
    void SetResultTeamB(float share) { SetSliderWidth(*m_sliderTeamB, m_fullSliderWidthB * share); }
    // Replaces any badge the row already has and returns the new one for the caller to fill.
    Ref<FrameBadge> CreateBadge(TvT::Team team);
    void RemoveBadge();

private:
    void OnAwake() override;
    static void SetSliderWidth(RectTransform& slider, float width);

    Ref<LocalizedRichText> m_responseTextTeamA;
    Ref<LocalizedRichText> m_responseTextTeamB;
    Ref<RectTransform> m_sliderTeamA;
    Ref<RectTransform> m_sliderTeamB;
    Ref<FrameBadge> m_badgeTemplate;
    Ref<Transform> m_badgePositionA;
    Ref<Transform> m_badgePositionB;
    Ref<SceneObject> m_enabledRoot;
    Ref<SceneObject> m_disabledRoot;

    // Zero until OnAwake has measured the bars; a share set earlier would shrink its bar to
    // nothing.
    float m_fullSliderWidthA = 0;
    float m_fullSliderWidthB = 0;
    // The copy made by CreateBadge, or null while the row has none; RemoveBadge destroys it and
    // clears this.
    Ref<SceneObject> m_badgeObj;
};

// Every question of the event, one row a round, filled once when the page first shows.
class TeamVsTeamGlobalAnswersScreen : public Behaviour {
    DESCRIBED(TeamVsTeamGlobalAnswersScreen, Behaviour)

public:
    void InitPromptsAndResponses();
    Ref<TeamVsTeamRoundStatsElement> CreateRoundStatsElement();
    Ref<ScrollView> Scroll() const { return m_scroll; }
    // May be null, since the field is optional.
    Ref<UIScrollToSelectionXY> ScrollToSelection() const { return m_scrollToSelection; }

private:
    void OnEnable() override;
    // Takes the Ref by value, so the routine keeps its own copy while it waits for the next frame.
    Routine ScrollTo(Ref<TeamVsTeamRoundStatsElement> row);

    Ref<ScrollView> m_scroll;
    Ref<TeamVsTeamRoundStatsElement> m_roundStatsElementTemplate;
    Ref<UIScrollToSelectionXY> m_scrollToSelection;
    Inject<TeamVsTeamEventManager> m_eventManager;
    Inject<TeamVsTeamEventInfoPopup> m_infoPopup;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<PaddockMeta::PlayerProfile> m_playerProfile;
    // Stops a later enabling from adding a second set of rows below the first.
    bool m_filled = false;
};
