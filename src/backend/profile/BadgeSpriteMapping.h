#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "engine/scene/DataAsset.h"

class Sprite;

// A player's avatar or a team's emblem.
struct Badge {
    DESCRIBED(Badge)

    static constexpr int PlayerType = 0;
    static constexpr int TeamType = 1;

    int id = 0;
    Ref<Sprite> sprite;
    // Indices into the mapping's colours, and into the frames of its type.
    int backgroundColor = 0;
    int frame = 0;
    int badgeType = PlayerType;
    float scale = 1;
    Vector2 pivot{0.5f};
};

class IBadgeSpriteMapping {
public:
    virtual ~IBadgeSpriteMapping() = default;
    virtual const std::vector<Badge>& AllPlayerBadges() const = 0;
    // Numbers start at 1, and the first badge stands in for an unknown one.
    virtual const Badge* GetPlayerBadge(int number) const = 0;
    // Null when the text is no number.
    virtual const Badge* GetPlayerBadge(std::string_view number) const = 0;
};

// All badges, with their frames and background colours.
class BadgeSpriteMapping : public DataAsset, public IBadgeSpriteMapping {
    DESCRIBED(BadgeSpriteMapping, DataAsset)

public:
    using Badge = ::Badge;

    static constexpr int SPECIAL_AVATAR_STARTING_INDEX = 1000;

    struct BadgeFrame {
        DESCRIBED(BadgeFrame)

        Ref<Sprite> sprite;
        Ref<Sprite> backgroundSprite;
    };

    const std::vector<Badge>& AllPlayerBadges() const override { return PlayerBadges; }
    const Badge* GetPlayerBadge(int number) const override;
    const Badge* GetPlayerBadge(std::string_view number) const override;
    const Badge* GetTeamBadge(int number) const;
    const std::vector<Badge>& AllTeamBadges() const { return TeamBadges; }
    bool HasPlayerBadge(int id) const;

    // Null, or white, outside the list.
    const BadgeFrame* GetPlayerBadgeFrame(int index) const;
    const BadgeFrame* GetTeamBadgeFrame(int index) const;
    Color GetBackgroundColor(int index) const;

private:
    void OnEnable() override;

    std::vector<BadgeFrame> PlayerFrames;
    std::vector<BadgeFrame> TeamFrames;
    std::vector<Color> BackgroundColors;
    std::vector<Badge> PlayerBadges;
    std::vector<Badge> TeamBadges;
};
