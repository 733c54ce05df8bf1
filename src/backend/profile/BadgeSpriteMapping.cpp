/*
 * Looks up badges by number, and frames and background colours by position. Badge lookups fall
 * back to the first badge in the list, while frame lookups give null and colour lookups white. The
 * pointers returned lead into the mapping's own lists.
 */
#include "backend/profile/BadgeSpriteMapping.h"

#include "core/util/collections/ListExt.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace {

const Badge* FindBadge(const std::vector<Badge>& badges, int number) {
    // Numbers below 1 count as 1, so 0 and -5 both look for id 1. The fallback is the badge at
    // position 0, whatever its id, and null if the list is empty.
    const auto found = std::ranges::find(badges, std::max(number, 1), &Badge::id);
    return found == badges.end() ? ListExt::ElementAt(badges, 0) : &*found;
}

} // namespace

DESCRIBE(Badge) {
    FIELDS(id);
    OPTIONAL_FIELDS(sprite);
    FIELDS(backgroundColor, frame, badgeType, scale, pivot);
}

DESCRIBE(BadgeSpriteMapping::BadgeFrame) {
    FIELDS(sprite, backgroundSprite);
}

DESCRIBE(BadgeSpriteMapping) {
    FIELDS(PlayerFrames, TeamFrames, BackgroundColors, PlayerBadges, TeamBadges);
}

void BadgeSpriteMapping::OnEnable() {
    for (Badge& badge : TeamBadges) {
        // FrameBadge chooses between player and team frames by this type, and a badge starts out
        // as a player's.
        badge.badgeType = Badge::TeamType;
    }
}

const Badge* BadgeSpriteMapping::GetPlayerBadge(int number) const {
    return FindBadge(PlayerBadges, number);
}

const Badge* BadgeSpriteMapping::GetPlayerBadge(std::string_view number) const {
    const std::optional<int> parsed = Strings::ParseInt(number);
    return parsed ? GetPlayerBadge(*parsed) : nullptr;
}

const Badge* BadgeSpriteMapping::GetTeamBadge(int number) const {
    return FindBadge(TeamBadges, number);
}

bool BadgeSpriteMapping::HasPlayerBadge(int id) const {
    // Matches the exact id, without the fallback, so it can tell a known badge from one that
    // GetPlayerBadge would replace.
    return std::ranges::find(PlayerBadges, id, &Badge::id) != PlayerBadges.end();
}

const BadgeSpriteMapping::BadgeFrame* BadgeSpriteMapping::GetPlayerBadgeFrame(int index) const {
    return ListExt::ElementAt(PlayerFrames, index);
}

const BadgeSpriteMapping::BadgeFrame* BadgeSpriteMapping::GetTeamBadgeFrame(int index) const {
    return ListExt::ElementAt(TeamFrames, index);
}

Color BadgeSpriteMapping::GetBackgroundColor(int index) const {
    const Color* color = ListExt::ElementAt(BackgroundColors, index);
    return color ? *color : Color::White;
}
