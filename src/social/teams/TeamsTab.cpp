/*
 * Fills the tab with one row per recommended team when it is enabled, unless the last request was
 * too recent. Building destroys the old rows, starts the spinner and asks the team manager; the
 * reply comes back to OnAnswer, which places the rows by hand from m_step. OnFrame turns the
 * spinner for as long as m_spinning says that a reply is awaited.
 */
#include "social/teams/TeamsTab.h"

#include "core/util/scene/AddView.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "social/teams/TeamBlock.h"
#include "social/teams/TeamJoinHandler.h"
#include "social/teams/TeamManager.h"

DESCRIBE(TeamsTab) {
    FIELDS(m_teamsRoot, m_teamBlockPrefab, m_blockOffset, m_spinner, m_spinSpeed, m_refreshCooldown);
    INJECTS(m_teamManager, m_sceneObjectFactory);
    METHODS(BuildRecommendedTeamsList);
    STATE(m_lastUpdateTimestamp, m_spinning);
}

void TeamsTab::OnEnable() {
    m_teamBlockPrefab->GetSceneObject()->SetActive(false);
    // The starting stamp of -1e9 lets the first opening through. With a cooldown of 2, opening
    // again after 1.5 seconds keeps the rows already there.
    if (Time::RealNow() - m_lastUpdateTimestamp <= m_refreshCooldown) return;
    m_lastUpdateTimestamp = Time::RealNow();
    BuildRecommendedTeamsList();
}

void TeamsTab::BuildRecommendedTeamsList() {
    for (const Ref<RectTransform>& row : m_created) {
        if (row) DestroyNow(row->GetSceneObject());
    }
    m_created.clear();
    if (!GetComponent<TeamJoinHandler>() || !m_teamBlockPrefab || !m_teamManager) return;
    const Ref<RectTransform> rect = RectTransform::Of(m_teamBlockPrefab->GetSceneObject());
    // Distance from one row's top to the next: a template 100 high with a gap of 15 gives 115, so
    // the third row sits at y = -230 and three rows make the root 345 high.
    m_step = (rect ? rect->Height() : 0) + m_blockOffset;
    m_spinning = true;
    if (m_spinner) m_spinner->GetSceneObject()->SetActive(true);
    m_teamManager->RecommendTeam({this, &TeamsTab::OnAnswer});
}

void TeamsTab::OnAnswer(const std::optional<std::vector<Teams::Team>>& teams) {
    m_spinning = false;
    if (!m_spinner || !m_teamsRoot) return;
    m_spinner->GetSceneObject()->SetActive(false);
    // After a failed request the list stays empty, since the old rows went before it was sent.
    if (!teams) return;
    const Ref<TeamJoinHandler> joinHandler = GetComponent<TeamJoinHandler>();
    for (std::size_t index = 0; index < teams->size(); ++index) {
        const Teams::Team& team = (*teams)[index];
        const Ref<TeamBlock> block = AddView(*m_sceneObjectFactory, m_teamBlockPrefab, m_teamsRoot.Get());
        block->GetSceneObject()->SetName("Team" + team.tag);
        block->Setup(team, joinHandler);
        const Ref<RectTransform> row = RectTransform::Of(block->GetSceneObject());
        row->SetAnchoredPosition({0, -m_step * static_cast<float>(index)});
        block->GetSceneObject()->SetActive(true);
        m_created.push_back(row);
    }
    m_teamsRoot->SetSizeDelta({m_teamsRoot->SizeDelta().x, m_step * static_cast<float>(teams->size())});
}

void TeamsTab::OnFrame() {
    if (m_spinning && m_spinner) {
        m_spinner->SetLocalRotation(m_spinner->LocalRotation() + m_spinSpeed * Time::Delta());
    }
}
