/*
 * Builds the event's answers list: the page takes the active event from the popup, makes one row
 * per prompt and decides whether that row has results to show. Only rows with results get their
 * answer texts, bar shares and, where the player took a side, a badge. The shares scale the widths
 * a row measures in OnAwake, so a row must have woken before its results are set. The last row
 * with results is remembered, and the list scrolls to it a frame later.
 */
#include "meta/events/teamvsteam/TeamVsTeamGlobalAnswersScreen.h"

#include "backend/profile/FrameBadge.h"
#include "backend/responses/TeamVsTeamEventResponse.h"
#include "core/util/scene/LevelFactories.h"
#include "core/util/ui/RectTransformExtensions.h"
#include "core/util/ui/UIScrollToSelectionXY.h"
#include "economy/profile/PlayerProfile.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "meta/events/teamvsteam/TeamVsTeamEventInfoPopup.h"
#include "meta/events/teamvsteam/TeamVsTeamEventManager.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(TeamVsTeamRoundStatsElement) {
    FIELDS(m_responseTextTeamA, m_responseTextTeamB, m_sliderTeamA, m_sliderTeamB, m_badgeTemplate, m_badgePositionA,
           m_badgePositionB, m_enabledRoot, m_disabledRoot);
    STATE(m_fullSliderWidthA, m_fullSliderWidthB);
}

DESCRIBE(TeamVsTeamGlobalAnswersScreen) {
    FIELDS(m_scroll, m_roundStatsElementTemplate);
    OPTIONAL_FIELDS(m_scrollToSelection);
    INJECTS(m_eventManager, m_infoPopup, m_sceneObjectFactory, m_playerProfile);
}

// ---- Row ----

void TeamVsTeamRoundStatsElement::OnAwake() {
    // The bars' laid-out widths stand for a share of 1. SetSliderWidth overwrites the size, so
    // they have to be read before the first result: a bar 300 wide with a share of 0.25 becomes
    // 75, and later shares must still start from 300.
    m_fullSliderWidthA = m_sliderTeamA->SizeDelta().x;
    m_fullSliderWidthB = m_sliderTeamB->SizeDelta().x;
}

void TeamVsTeamRoundStatsElement::SetAvailableState(bool available) {
    m_enabledRoot->SetActive(available);
    m_disabledRoot->SetActive(!available);
}

// The index counts from zero and is not checked here, so the caller keeps it within
// PromptsAndResponses and passes an event that exists.
void TeamVsTeamRoundStatsElement::Init(const std::shared_ptr<TeamVsTeamEventResponse>& event, int promptIndex) {
    const auto* prompt = &event->PromptsAndResponses[static_cast<std::size_t>(promptIndex)];
    m_responseTextTeamA->SetText(TeamVsTeamEventManager::GetResponseText(event, prompt, TvT::Team::TeamA));
    m_responseTextTeamB->SetText(TeamVsTeamEventManager::GetResponseText(event, prompt, TvT::Team::TeamB));
}

void TeamVsTeamRoundStatsElement::SetSliderWidth(RectTransform& slider, float width) {
    slider.SetSizeDelta({width, slider.SizeDelta().y});
}

Ref<FrameBadge> TeamVsTeamRoundStatsElement::CreateBadge(TvT::Team team) {
    // A row holds at most one badge, so a second call replaces the first badge, whichever side
    // that was on.
    RemoveBadge();
    // Whatever is not TeamA lands on B's side, so a caller must sort out Undefined beforehand.
    const Ref<Transform> parent = team == TvT::Team::TeamA ? m_badgePositionA : m_badgePositionB;
    m_badgeObj = Instantiate(m_badgeTemplate->GetSceneObject(), parent);
    m_badgeObj->SetActive(true);
    return m_badgeObj->GetComponent<FrameBadge>();
}

void TeamVsTeamRoundStatsElement::RemoveBadge() {
    if (m_badgeObj) Destroy(m_badgeObj);
    m_badgeObj = nullptr;
}

// ---- Page ----

void TeamVsTeamGlobalAnswersScreen::OnEnable() {
    if (m_filled) return;
    m_filled = true;
    InitPromptsAndResponses();
}

Ref<TeamVsTeamRoundStatsElement> TeamVsTeamGlobalAnswersScreen::CreateRoundStatsElement() {
    const Ref<SceneObject> made =
        m_sceneObjectFactory->Create(m_roundStatsElementTemplate->GetSceneObject(), Vector3(0), 0, m_scroll->Content());
    made->SetActive(true);
    RectTransformExtensions::PlaceMade(*made);
    return made->GetComponent<TeamVsTeamRoundStatsElement>();
}

void TeamVsTeamGlobalAnswersScreen::InitPromptsAndResponses() {
    const auto event = m_infoPopup->ActiveEvent();
    if (!event || event->PromptsAndResponses.empty()) return;

    // Stands in for missing scores. It is static so that the references below stay valid, and its
    // size of zero gives every row the disabled look.
    static const std::vector<int> None;
    const auto& scores = event->Progress ? event->Progress->TeamScores : nullptr;
    const std::vector<int>& teamA = scores ? scores->TeamAScores : None;
    const std::vector<int>& teamB = scores ? scores->TeamBScores : None;
    Ref<TeamVsTeamRoundStatsElement> lastWithStats;

    for (std::size_t index = 0; index < event->PromptsAndResponses.size(); ++index) {
        const int round = static_cast<int>(index) + 1;
        const Ref<TeamVsTeamRoundStatsElement> row = CreateRoundStatsElement();
        // A prompt needs both a round already reached and an entry in each score list. On day 3
        // with two scores a side, the third prompt is reached but index 2 is past the end, so its
        // row stays disabled.
        const bool hasStats = event->PromptsAndResponses[index].Round <= m_infoPopup->CurrentDay() &&
                              index < teamA.size() && index < teamB.size();
        row->SetAvailableState(hasStats);
        // Rows without results stay in the list with their disabled look; they just get no texts,
        // shares or badge.
        if (!hasStats) continue;

        row->Init(event, static_cast<int>(index));
        const int total = teamA[index] + teamB[index];
        // Totals of 30 and 10 give shares of 0.75 and 0.25. With no points at all both bars go to
        // zero, which also avoids dividing by zero.
        row->SetResultTeamA(total < 1 ? 0 : static_cast<float>(teamA[index]) / static_cast<float>(total));
        row->SetResultTeamB(total < 1 ? 0 : static_cast<float>(teamB[index]) / static_cast<float>(total));
        const TvT::Team chosen = m_eventManager->GetLocalTeamForRound(event->EventId, round);
        if (chosen != TvT::Team::Undefined)
            row->CreateBadge(chosen)->SetPlayerBadge(m_playerProfile->GetPlayerAvatar());
        // Overwritten by each later row with results, so the loop leaves the latest one here.
        lastWithStats = row;
    }
    if (lastWithStats && m_scrollToSelection && m_scrollToSelection->IsEnabled()) ScrollTo(lastWithStats).Start(this);
}

// The rows take their places when the layout next runs.
Routine TeamVsTeamGlobalAnswersScreen::ScrollTo(Ref<TeamVsTeamRoundStatsElement> row) {
    co_await NextFrame();
    // The row is checked after the wait, because it may have been destroyed during that frame.
    if (!row) co_return;
    m_scrollToSelection->ScrollRectToSelection(Ref<Transform>(row->GetTransform()).As<RectTransform>(), {});
}
