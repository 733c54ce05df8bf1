/*
 * Shows one team as a card with its member list and lets the player join, leave or edit.
 * ShowTeamBanner copies the team into m_team and draws it; the join request and the member list
 * work from that copy, and FollowOwnTeam compares it with the live record. While the popup is
 * enabled, a team update closes the card, redraws it or renews its buttons, depending on
 * m_showsOwnTeam. ShowButtons sets that flag, so it means something only once a banner was shown.
 */
#include "social/teams/TeamInfoPopup.h"

#include <algorithm>

#include "backend/profile/CoreProgressBase.h"
#include "backend/profile/FrameBadge.h"
#include "config/parameters/MetaGameParameters.h"
#include "core/util/scene/AddView.h"
#include "economy/profile/PlayerProfile.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serialize.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "social/teams/EditTeamPopup.h"
#include "social/teams/TeamCountryMapping.h"
#include "social/teams/TeamDescription.h"
#include "social/teams/TeamJoinHandler.h"
#include "social/teams/TeamManager.h"
#include "social/teams/TeamMemberBlock.h"
#include "ui/localization/Localizer.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(TeamInfoPopup) {
    FIELDS(m_joinHandler, m_teamName, m_teamDescription, m_teamTag, m_memberCount, m_requiredLevel, m_weeklyHelps,
           m_teamScore, m_teamType, m_teamTypeOpen, m_teamTypeClosed, m_teamRegion, m_countryMapping, m_joinButtonTitle,
           m_badge, m_leaveButton, m_joinButton, m_editButton, m_memberList, m_memberListContainer, m_memberPrefab);
    OPTIONAL_FIELDS(m_backgroundOverlay);
    INJECTS(m_teamManager, metaGameParameters, m_coreProgressBase, m_sceneObjectFactory, m_playerProfile);
}

void TeamInfoPopup::Init(const ContentTable& content) {
    Super::Init(content);
    // Hides the template row; UpdateMemberList switches on the rows made from it.
    m_memberPrefab->GetSceneObject()->SetActive(false);
    m_joinButton->OnClick().Add(this, &TeamInfoPopup::JoinTeam);
    m_leaveButton->OnClick().Add(this, &TeamInfoPopup::LeaveTeam);
    m_editButton->OnClick().Add(this, &TeamInfoPopup::EditTeam);
    // A caller may have shown a team already; only without one does the card fall back to the
    // player's own.
    if (!m_bannerShown) ShowTeamBanner(m_teamManager->OwnTeam(), false, false);
}

void TeamInfoPopup::OnEnable() {
    Super::OnEnable();
    m_teamManager->OnTeamUpdated.Add(this, &TeamInfoPopup::FollowOwnTeam);
}

void TeamInfoPopup::OnDisable() {
    m_teamManager->OnTeamUpdated.Remove(this, &TeamInfoPopup::FollowOwnTeam);
    Super::OnDisable();
}

// The card of the player's own team goes once the player is no longer in it, as after a kick, and shows the team anew
// when it has changed; another team's card keeps its team and only brings its buttons up to date. Every player state
// announces the team, mostly unchanged, and the list is not built again for those.
void TeamInfoPopup::FollowOwnTeam() {
    if (!m_bannerShown || IsClosing()) return;
    if (!m_showsOwnTeam) {
        ShowButtons(m_team);
        return;
    }
    const std::optional<Teams::Team>& own = m_teamManager->OwnTeam();
    // HasTeam is tested first, since own may be read only when there is a team.
    if (!m_teamManager->HasTeam() || own->tag != m_team.tag) {
        Close();
    } else if (ToJsonText(*own) != ToJsonText(m_team)) {
        // Passes the stored flags back in, so that a redraw keeps the overlay and the join button
        // as the opener chose them.
        ShowTeamBanner(own, m_overlayEnabled, m_joinDisabled);
    }
}

void TeamInfoPopup::SetValue(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void TeamInfoPopup::ShowTeamBanner(const std::optional<Teams::Team>& team, bool enableOverlay, bool disableJoin) {
    if (!team) return;
    m_bannerShown = true;
    // Taken as a copy, so that a later change in TeamManager can be told from what is on show.
    m_team = *team;
    m_overlayEnabled = enableOverlay;
    m_joinDisabled = disableJoin;
    SetValue(m_teamName, team->name);
    SetValue(m_teamDescription, ShownTeamDescription(team->description));
    SetValue(m_teamTag, team->tag);
    SetValue(m_memberCount, Format("{0}/{1}", team->members.size(), TeamManager::MaxMemberCount));
    const bool closed = team->type != TeamType::open;
    m_teamType->SetText(closed ? m_teamTypeClosed : m_teamTypeOpen);
    SetValue(m_requiredLevel, std::to_string(team->requiredPlayerLevel));
    m_teamRegion->SetText(m_countryMapping->GetLocalizationKey(team->country, false));
    SetValue(m_weeklyHelps, std::to_string(team->GetWeeklyHelpsSum()));
    int score = 0;
    for (const Member& member : team->members)
        score += member.sagaLevel;
    SetValue(m_teamScore, Kestrom::Localizer::Number(score));
    m_badge->SetTeamBadge(team->emblem);
    ShowButtons(*team);
    if (m_backgroundOverlay) m_backgroundOverlay->GetSceneObject()->SetActive(enableOverlay);
    // Hides the button's parent and not the button, because ShowButtons switches the button
    // itself; a later call from FollowOwnTeam therefore does not bring join back.
    if (Transform* parent = m_joinButton->GetTransform()->Parent()) parent->GetSceneObject()->SetActive(!disableJoin);
    UpdateMemberList();
}

void TeamInfoPopup::ShowButtons(const Teams::Team& team) {
    const auto& own = m_teamManager->OwnTeam();
    const bool isOwn = m_teamManager->HasTeam() && own->tag == team.tag;
    m_showsOwnTeam = isOwn;
    m_leaveButton->GetSceneObject()->SetActive(isOwn);
    const Member* leader = isOwn ? own->FindLeader() : nullptr;
    // Compares addresses, so both members must come from the same record. That is why the leader
    // is looked up in own and not in team, which may be another copy.
    m_editButton->GetSceneObject()->SetActive(leader && leader == own->LocalPlayer());
    // This level comes from the game's parameters. The team's own required level does not hide the
    // button; TeamJoinHandler checks it on the tap.
    const bool canJoin =
        !isOwn && m_coreProgressBase->CurrentSagaLevel() >= metaGameParameters->Data().TeamRequiredPlayerLevel;
    m_joinButton->GetSceneObject()->SetActive(canJoin);
    if (canJoin) {
        const auto [title, interactable] = m_joinHandler->JoinButtonTitle(team.type, team);
        m_joinButtonTitle->SetText(title);
        m_joinButton->SetInteractable(interactable);
    }
}

void TeamInfoPopup::UpdateMemberList() {
    for (const Ref<SceneObject>& row : m_created) {
        if (row) DestroyNow(row);
    }
    m_created.clear();
    // Sorts a copy, since m_team must keep the record's order: FollowOwnTeam compares the two as
    // JSON, and a sorted list could pass for a change at every announcement.
    std::vector<Member> members = m_team.members;
    std::ranges::sort(
        members, [](const Member& a, const Member& b) { return Member::MemberAscendingSagaHelpsComparer(a, b) < 0; });
    // Whether a row is the player's is judged by the player's own team, which is not always the one shown.
    const auto& own = m_teamManager->OwnTeam();
    // Null when the player has no team, and then no row is marked as the player's.
    const Member* player = own ? own->LocalPlayer() : nullptr;
    m_memberListContainer->SetActive(!members.empty());
    int position = 0;
    for (const Member& member : members) {
        const Ref<TeamMemberBlock> row = AddView(*m_sceneObjectFactory, m_memberPrefab, m_memberList.Get());
        // Positions start at 1, and the row is filled before it is shown.
        row->SetMemberInfo(member, ++position, player && member.playerTag == player->playerTag);
        row->GetSceneObject()->SetActive(true);
        m_created.push_back(row->GetSceneObject());
    }
}

void TeamInfoPopup::JoinTeam() {
    // With this content value set, the button only closes the card and sends nothing.
    if (GetContentValue("debugAllowClosing", false)) {
        Close();
        return;
    }
    // The card closes only on success; after another answer it stays open for a further try.
    m_joinHandler->JoinTeam(m_team, {this, [this](TeamManager::Response response) {
                                         if (response.Success()) Close();
                                     }});
}

void TeamInfoPopup::EditTeam() {
    PopupHost::Show<EditTeamPopup>();
    Close();
}

void TeamInfoPopup::LeaveTeam() {
    if (GetContentValue("debugAllowClosing", false)) {
        Close();
        return;
    }
    // Both the unlock call and the closing wait for a successful answer, so a failed request
    // leaves the card and the profile as they were.
    m_joinHandler->LeaveTeam({this, [this](TeamManager::Response response) {
                                  if (!response.Success()) return;
                                  m_playerProfile->Unlock(PaddockMeta::PlayerProfile::UnlockType::Teams, 0, false);
                                  Close();
                              }});
}
