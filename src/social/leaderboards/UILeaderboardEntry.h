#pragma once

#include <functional>
#include <string>

#include "backend/responses/LeagueEventResponse.h"
#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "meta/events/ILeaderboardRow.h"

class Button;
class FrameBadge;
class IBadgeSpriteMapping;
class ILeaderboardChestConfig;
class Image;
class Label;
class LocalizedRichText;
struct Badge;

// One row of a leaderboard: rank and its change, badge, name and score. Tapping it shows the player's card.
class UILeaderboardEntry : public Behaviour, public ILeaderboardRow {
    DESCRIBED(UILeaderboardEntry, Behaviour)

public:
    // 0-based; shows one more.
    void SetPosition(int position);
    int Position() const { return m_position; }
    std::string PositionText() const;
    void SetPositionText(const std::string& text);
    void SetPlayerName(const std::string& name);
    void SetScore(int score);
    void SetAvatar(int avatar);
    void SetScoreTitle(const std::string& textId, bool scoreIconVisible);
    // Above 0: moved up by that many places.
    void SetPositionDelta(int delta);
    // For the events' leaderboards. An empty chest id shows no chest.
    void SetData(int position, const EventLeaderboardResponse::Player& player, bool isCurrentPlayer,
                 const std::string& chestId, std::function<void(int)> onRewardClicked) override;
    Vector2 GetTooltipPosition() const override;
    void OnRewardClicked();
    void OnButtonPress();

    std::string Tag;

private:
    void OnStart() override;

    Ref<Label> m_positionText;
    Ref<Label> m_playerName;
    Ref<Image> m_rewardImage;
    Ref<FrameBadge> m_avatar;
    Ref<Button> m_button;
    Ref<LocalizedRichText> m_scoreTitle;
    Ref<Image> m_scoreIcon;
    Ref<Label> m_scoreText;
    Ref<Label> m_positionDeltaText;
    Ref<SceneObject> m_rankUp;
    Ref<SceneObject> m_rankDown;
    Color m_rankUpColor = Color::FromRgb(0x4F9A3C);
    Color m_rankDownColor = Color::FromRgb(0xD2434B);
    std::function<void(int)> m_onRewardClicked;
    int m_position = 0;
    Inject<IBadgeSpriteMapping> m_badgeSpriteMapping;
    Inject<ILeaderboardChestConfig> m_chestConfig;
    std::string m_name;
    const Badge* m_badge = nullptr;
};
