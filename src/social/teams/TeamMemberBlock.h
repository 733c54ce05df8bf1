#pragma once

#include "backend/profile/PlayerMedalContainer.h"
#include "engine/base/Delegate.h"
#include "engine/scene/Behaviour.h"
#include "social/teams/TeamRecords.h"

class Button;
class FrameBadge;
class Image;
class Label;
class SceneObject;
class Sprite;

// One member in a list: place, badge, name, the lives they sent and their saga level.
class TeamMemberBlock : public Behaviour {
    DESCRIBED(TeamMemberBlock, Behaviour)

public:
    void SetMemberInfo(const Member& member, int position, bool localPlayer);
    const Ref<Button>& RowButton() const { return m_button; }

    int Level = 0;
    PlayerMedalContainer PlayerMedalContainer;
    Delegate<> OnContentUpdate;

private:
    Ref<Label> m_name;
    Ref<Label> m_helpsCount;
    Ref<Label> m_levelCount;
    Ref<FrameBadge> m_badge;
    Ref<SceneObject> m_leaderIcon;
    Ref<Image> m_rowBackground;
    Ref<Sprite> m_localPlayerBackground;
    Ref<Sprite> m_otherPlayerBackground;
    Ref<Label> Position;
    Ref<Button> m_button;
};
