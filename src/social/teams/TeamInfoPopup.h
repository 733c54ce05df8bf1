#pragma once

#include <optional>
#include <vector>

#include "backend/responses/TeamRecords.h"
#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class Button;
class CoreProgressBase;
class FrameBadge;
class Image;
class Sprite;
class Label;
class LocalizedRichText;
class MetaGameParameters;
namespace PaddockMeta {
class PlayerProfile;
}
class SceneObject;
class SceneObjectFactory;
class TeamCountryMapping;
class TeamJoinHandler;
class TeamManager;
class TeamMemberBlock;
class Transform;

// Any team's details and members, with a way to join it, or to leave the player's own.
class TeamInfoPopup : public UI::Popup {
    DESCRIBED(TeamInfoPopup, UI::Popup)

public:
    void Init(const ContentTable& content) override;
    void ShowTeamBanner(const std::optional<Teams::Team>& team, bool enableOverlay, bool disableJoin);
    void JoinTeam();
    void LeaveTeam();
    void EditTeam();
    void UpdateMemberList();

private:
    void OnEnable() override;
    void OnDisable() override;
    void FollowOwnTeam();
    // Leave and edit for the player's own team, join for another.
    void ShowButtons(const Teams::Team& team);
    static void SetValue(const Ref<Label>& label, const std::string& text);

    Inject<TeamManager> m_teamManager;
    Inject<MetaGameParameters> metaGameParameters;
    Inject<CoreProgressBase> m_coreProgressBase;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<PaddockMeta::PlayerProfile> m_playerProfile;
    Ref<TeamJoinHandler> m_joinHandler;
    Ref<Label> m_teamName;
    Ref<Label> m_teamDescription;
    Ref<Label> m_teamTag;
    Ref<Label> m_memberCount;
    Ref<Label> m_requiredLevel;
    Ref<Label> m_weeklyHelps;
    Ref<Label> m_teamScore;
    Ref<LocalizedRichText> m_teamType;
    std::string m_teamTypeOpen = "TEAMS/typeOpen";
    std::string m_teamTypeClosed = "TEAMS/typeClosed";
    // The padlock beside the type: open for a team that anybody may join, shut for one that must be asked.
    Ref<Image> m_backgroundOverlay;
    Ref<LocalizedRichText> m_teamRegion;
    Ref<TeamCountryMapping> m_countryMapping;
    Ref<LocalizedRichText> m_joinButtonTitle;
    Ref<FrameBadge> m_badge;
    Ref<Button> m_leaveButton;
    Ref<Button> m_joinButton;
    Ref<Button> m_editButton;
    Ref<Transform> m_memberList;
    Ref<SceneObject> m_memberListContainer;
    Ref<TeamMemberBlock> m_memberPrefab;
    std::vector<Ref<SceneObject>> m_created;
    bool m_bannerShown = false;
    bool m_showsOwnTeam = false;
    bool m_overlayEnabled = false;
    bool m_joinDisabled = false;
    Teams::Team m_team;
};
