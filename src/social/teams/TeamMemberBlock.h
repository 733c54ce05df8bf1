/*
 * Lets widgets inside a member row read the level and medals through small interfaces, without
 * knowing the row itself. They listen to OnContentUpdate, which fires once SetMemberInfo has
 * stored both values, and then read them again.
 */
#pragma once

#include "backend/profile/PlayerMedalContainer.h"
#include "backend/responses/TeamRecords.h"
#include "engine/scene/Behaviour.h"
#include "social/widgets/ContentProviders.h"

class Button;
class FrameBadge;
class Image;
class Label;
class SceneObject;
class Sprite;

// One member in a list: place, badge, name, the lives they sent and their saga level.
class TeamMemberBlock : public Behaviour, public IPlayerMedals, public IPlayerLevel, public IDynamicUpdate {
    DESCRIBED(TeamMemberBlock, Behaviour)

public:
    void SetMemberInfo(const Member& member, int position, bool localPlayer);
    const Ref<Button>& RowButton() const { return m_button; }

    // Points into the row itself, so it is valid only as long as the row; SetMemberInfo changes
    // the contents in place.
    const ::PlayerMedalContainer* PlayerMedalContainer() const override { return &m_medals; }
    int Level() const override { return m_level; }
    Signal<>& OnContentUpdate() override { return m_onContentUpdate; }

private:
    int m_level = 0;
    ::PlayerMedalContainer m_medals;
    Signal<> m_onContentUpdate;
    Ref<Label> m_name;
    Ref<Label> m_helpsCount;
    Ref<Label> m_levelCount;
    Ref<FrameBadge> m_badge;
    Ref<SceneObject> m_leaderIcon;
    Ref<Image> m_rowBackground;
    Ref<Sprite> m_localPlayerBackground;
    Ref<Sprite> m_otherPlayerBackground;
    Ref<Label> Position;
    // Listed as an optional field, so a row may come without a button and RowButton() may give an
    // empty reference.
    Ref<Button> m_button;
};
