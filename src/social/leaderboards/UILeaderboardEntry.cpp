/*
 * Fills one leaderboard row and handles clicks on it. The saga popup calls the setters one by one
 * and writes Tag itself, while event boards go through SetData. Name, badge, tag and position are
 * kept besides being shown, because the click handlers pass them on later.
 */
#include "social/leaderboards/UILeaderboardEntry.h"

#include "backend/profile/BadgeSpriteMapping.h"
#include "backend/profile/FrameBadge.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "meta/events/LeaderboardChestConfig.h"
#include "social/profile/PlayerInfoPopup.h"
#include "ui/localization/Localizer.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"
#include "ui/widgets/UIExtensions.h"

DESCRIBE(UILeaderboardEntry) {
    FIELDS(m_positionText, m_playerName, m_avatar, m_scoreTitle, m_scoreText, m_positionDeltaText, m_rankUp, m_rankDown,
           m_rankUpColor, m_rankDownColor);
    OPTIONAL_FIELDS(m_rewardImage, m_button, m_scoreIcon);
    STATE(m_position, Tag);
    INJECTS(m_badgeSpriteMapping, m_chestConfig);
    METHODS(OnRewardClicked, OnButtonPress);
}

void UILeaderboardEntry::OnStart() {
    if (m_button) m_button->OnClick().Add(this, &UILeaderboardEntry::OnButtonPress);
}

// Keeps the 0-based position for OnRewardClicked and shows the rank: 0 becomes "1".
void UILeaderboardEntry::SetPosition(int position) {
    m_position = position;
    m_positionText->SetText(Format("{0}", position + 1));
}

std::string UILeaderboardEntry::PositionText() const {
    return m_positionText->Text();
}

void UILeaderboardEntry::SetPositionText(const std::string& text) {
    // Changes the text only, so m_position keeps its earlier value when a text such as "100+" is
    // shown.
    m_positionText->SetText(text);
}

void UILeaderboardEntry::SetPlayerName(const std::string& name) {
    // The alignment is chosen from the name itself, so it must be set again for each new name.
    UIExtensions::SetAlignement(m_playerName, name);
    m_name = name;
    m_playerName->SetText(name);
}

void UILeaderboardEntry::SetScore(int score) {
    m_scoreText->SetText(Kestrom::Localizer::Number(score));
}

void UILeaderboardEntry::SetAvatar(int avatar) {
    // The row keeps a plain pointer and does not own the badge, which must outlive its use in
    // OnButtonPress.
    m_badge = m_badgeSpriteMapping->GetPlayerBadge(avatar);
    m_avatar->SetBadge(m_badge);
}

void UILeaderboardEntry::SetScoreTitle(const std::string& textId, bool scoreIconVisible) {
    m_scoreTitle->SetText(textId);
    if (m_scoreIcon) m_scoreIcon->GetSceneObject()->SetActive(scoreIconVisible);
}

void UILeaderboardEntry::SetPositionDelta(int delta) {
    m_rankUp->SetActive(delta > 0);
    m_rankDown->SetActive(delta < 0);
    m_positionDeltaText->GetSceneObject()->SetActive(delta != 0);
    // With no change the label is hidden already, so its old text and color can stay.
    if (delta == 0) return;
    // The arrow and the color carry the direction, so the number goes without a sign: -3 shows "3"
    // with the down arrow.
    m_positionDeltaText->SetText(Format("{0}", delta > 0 ? delta : -delta));
    m_positionDeltaText->SetColor(delta > 0 ? m_rankUpColor : m_rankDownColor);
}

void UILeaderboardEntry::SetData(int position, const EventLeaderboardResponse::Player& player, bool /*isCurrentPlayer*/,
                                 const std::string& chestId, std::function<void(int)> onRewardClicked) {
    // An empty callback is allowed, as OnRewardClicked tests it before the call.
    m_onRewardClicked = std::move(onRewardClicked);
    SetPosition(position);
    SetPlayerName(player.Nick);
    SetScore(player.Score);
    if (m_rewardImage) {
        // The image is switched both ways, so a row filled again without a chest hides the earlier
        // one.
        m_rewardImage->GetSceneObject()->SetActive(!chestId.empty());
        if (!chestId.empty()) m_rewardImage->SetSprite(m_chestConfig->GetChestImage(chestId));
    }
    SetAvatar(player.Avatar);
    Tag = player.Tag;
}

Vector2 UILeaderboardEntry::GetTooltipPosition() const {
    // The tooltip points at the chest image where the row has one, and at the row itself
    // otherwise.
    return m_rewardImage ? m_rewardImage->GetTransform()->Position2D() : GetTransform()->Position2D();
}

void UILeaderboardEntry::OnRewardClicked() {
    if (m_onRewardClicked) m_onRewardClicked(m_position);
}

void UILeaderboardEntry::OnButtonPress() {
    // The card is filled only if the host returns a popup.
    if (const Ref<PlayerInfoPopup> popup = PopupHost::Show<PlayerInfoPopup>()) popup->Setup(Tag, m_name, m_badge);
}
