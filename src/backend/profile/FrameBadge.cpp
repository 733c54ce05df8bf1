/*
 * Shows a player's or team's badge as three images: background, avatar and frame. The setters look
 * the badge up in the mapping and pass it to SetBadge, which stores it and redraws from the stored
 * badge. A small tester component calls the same setters with an authored number.
 */
#include "backend/profile/FrameBadge.h"

#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace {

constexpr int TeamBadgeCount = 24;

} // namespace

DESCRIBE(FrameBadge) {
    FIELDS(m_badgeSpriteMapping, m_background, m_avatar, m_frame, m_lockedBackgroundTint, m_lockedBadgeTint,
           m_lockedFrameTint);
}

DESCRIBE(FrameBadgeTester) {
    FIELDS(BadgeNumber);
    METHODS(SetPlayerBadge, SetTeamBadge);
}

int FrameBadge::GetRandomTeamBadge() {
    return Random::Range(1, TeamBadgeCount + 1);
}

void FrameBadge::SetPlayerBadge(int number) {
    SetBadge(m_badgeSpriteMapping->GetPlayerBadge(number));
}

void FrameBadge::SetTeamBadge(int number) {
    SetBadge(m_badgeSpriteMapping->GetTeamBadge(number));
}

void FrameBadge::SetBadge(const Badge* badge) {
    // With no badge found, the one on show stays.
    if (!badge) return;
    m_badge = *badge;
    UpdateBadge();
    UpdateFrame();
}

// Call it after the badge is set, because UpdateFrame gives the background the badge's own colour
// again. The avatar and frame tints are not reset by setting a badge.
void FrameBadge::LockBadge() {
    m_background->SetColor(m_lockedBackgroundTint);
    m_avatar->SetColor(m_lockedBadgeTint);
    m_frame->SetColor(m_lockedFrameTint);
}

void FrameBadge::OnPointerClick(const PointerEvent&) {
    if (onClick) {
        // A handler set in `onClick` takes the click alone. Without one, the click goes to the
        // button found in the parents, unless this object has a Button of its own.
        onClick();
    } else if (const Ref<Button> button = GetComponentInParent<Button>(); button && !GetComponent<Button>()) {
        button->Submit();
    }
}

void FrameBadge::UpdateBadge() {
    // A badge without a picture leaves the avatar's own where it stands.
    if (!m_badge->sprite) return;
    m_avatar->SetSprite(m_badge->sprite);
    m_avatar->GetRect()->SetPivot(m_badge->pivot);
}

void FrameBadge::UpdateFrame() {
    // The same frame index means different pictures for players and teams, so the badge's type
    // picks the list.
    const auto* frame = m_badge->badgeType == Badge::PlayerType
                            ? m_badgeSpriteMapping->GetPlayerBadgeFrame(m_badge->frame)
                            : m_badgeSpriteMapping->GetTeamBadgeFrame(m_badge->frame);
    // An index outside the list keeps the current sprites, but the background colour is still
    // updated.
    if (frame) {
        m_frame->SetSprite(frame->sprite);
        m_background->SetSprite(frame->backgroundSprite);
    }
    m_background->SetColor(m_badgeSpriteMapping->GetBackgroundColor(m_badge->backgroundColor));
}

void FrameBadgeTester::SetPlayerBadge() {
    // Needs a FrameBadge on the same object, as the result is used without a check.
    GetComponent<FrameBadge>()->SetPlayerBadge(BadgeNumber);
}

void FrameBadgeTester::SetTeamBadge() {
    GetComponent<FrameBadge>()->SetTeamBadge(BadgeNumber);
}
