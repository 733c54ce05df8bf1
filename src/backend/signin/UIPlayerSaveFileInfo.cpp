/*
 * Copies one save into the labels and badge of a card and captions the card as local or cloud
 * progress. The two caption keys come from reflected data, not from the save.
 */
#include "backend/signin/UIPlayerSaveFileInfo.h"

#include "backend/profile/FrameBadge.h"
#include "engine/reflect/Describe.h"
#include "ui/localization/Localizer.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(UIPlayerSaveFileInfo) {
    FIELDS(m_playerNameLabel, m_playerCoinAmountLevelLabel, m_sagaLevelNumberLabel, m_playerAvatar, m_saveFileTypeLabel,
           m_localProgressKey, m_cloudProgressKey);
}

void UIPlayerSaveFileInfo::SetSaveFileInfo(const SaveFileInfo& save, CloudProgress progressType) {
    m_playerNameLabel->SetText(save.PlayerName);
    m_playerAvatar->SetPlayerBadge(save.AvatarIndex);
    m_playerCoinAmountLevelLabel->SetText(Kestrom::Localizer::Number(save.CoinAmount));
    m_sagaLevelNumberLabel->SetArgument("LevelNumber", save.SagaLevel);
    // Any progress type other than Local gets the cloud caption.
    m_saveFileTypeLabel->SetText(
        (progressType == CloudProgress::Local ? m_localProgressKey : m_cloudProgressKey).Value);
}
