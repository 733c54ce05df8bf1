/*
 * Declares a scene component with references to its widgets and two caption keys. One call to
 * SetSaveFileInfo fills the whole card, and a later call overwrites it.
 */
#pragma once

#include "backend/signin/CloudProgress.h"
#include "core/util/runtime/SceneBehaviour.h"
#include "ui/localization/LocalizationKey.h"

class FrameBadge;
class Label;
class LocalizedRichText;

// The card that sums up one save.
class UIPlayerSaveFileInfo : public SceneBehaviour {
    DESCRIBED(UIPlayerSaveFileInfo, SceneBehaviour)

public:
    void SetSaveFileInfo(const SaveFileInfo& save, CloudProgress progressType);

private:
    Ref<Label> m_playerNameLabel;
    Ref<Label> m_playerCoinAmountLevelLabel;
    Ref<LocalizedRichText> m_sagaLevelNumberLabel;
    Ref<FrameBadge> m_playerAvatar;
    Ref<LocalizedRichText> m_saveFileTypeLabel;
    // One of these two keys supplies the text of m_saveFileTypeLabel.
    LocalizationKey m_localProgressKey;
    LocalizationKey m_cloudProgressKey;
};
