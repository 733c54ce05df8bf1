#pragma once

#include "backend/profile/BadgeSpriteMapping.h"
#include "engine/base/Delegate.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/pointer/PointerEvent.h"

class Image;

// Draws one badge in its frame.
class FrameBadge : public Behaviour, public IClickListener {
    DESCRIBED(FrameBadge, Behaviour)

public:
    static int GetRandomTeamBadge();

    void SetPlayerBadge(int number);
    void SetTeamBadge(int number);
    void SetRandomTeamBadge() { SetTeamBadge(GetRandomTeamBadge()); }
    // Null changes nothing.
    void SetBadge(const Badge* badge);
    const Badge* CurrentBadge() const { return m_badge ? &*m_badge : nullptr; }
    void LockBadge();

    // Without `onClick`, the click goes to a button that the badge is part of.
    void OnPointerClick(const PointerEvent& event) override;

    Delegate<> onClick;

private:
    void UpdateBadge();
    void UpdateFrame();

    Ref<BadgeSpriteMapping> m_badgeSpriteMapping;
    Ref<Image> m_background;
    Ref<Image> m_avatar;
    Ref<Image> m_frame;
    Color m_lockedBackgroundTint{0.5f, 0.5f, 0.5f, 1};
    Color m_lockedBadgeTint{0, 0, 0, 1};
    Color m_lockedFrameTint{0.5f, 0.5f, 0.5f, 1};
    std::optional<Badge> m_badge;
};

// For trying badges on the FrameBadge beside it.
class FrameBadgeTester : public Behaviour {
    DESCRIBED(FrameBadgeTester, Behaviour)

public:
    void SetPlayerBadge();
    void SetTeamBadge();

    int BadgeNumber = 0;
};
