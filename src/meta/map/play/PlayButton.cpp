/*
 * Keeps the saga button's number, effects and difficulty look in step with the player's progress,
 * and supplies the current saga level to the handover in the base class. UpdateLevelNumber dresses
 * the button first and then tells the listeners of RaiseNewState whether the level is harder than
 * normal.
 */
#include "meta/map/play/PlayButton.h"

#include "backend/profile/CoreProgressBase.h"
#include "core/services/CoreManagerBase.h"
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(PlayButton) {
    FIELDS(m_localizedText, m_levelChangeParticles, m_levelChangeClip, m_difficultyAssets);
    INJECTS(m_difficultyContent);
}

DESCRIBE(PlayButtonVisuals) {
    FIELDS(PlayButton, LevelText);
}

void PlayButton::UpdateLevelNumber(int level, bool withEffects, LevelDifficultyTag tag) {
    if (!m_coreManager->LevelToLoadExists(level - 1)) return ShowNoMoreLevels();
    m_localizedText->SetArgument("LevelNumber", level);
    // An update without effects also switches off particles that an earlier one turned on.
    m_levelChangeParticles->SetActive(withEffects);
    if (withEffects) {
        m_levelChangeClip->Play();
        AudioWrapper::Instance().PostEvent("ui_meta_progress_unlock_level");
    }
    m_difficultyContent->SetPlayButton(BasicDifficultyAssets::Convert(*this));
    RaiseNewState(tag != LevelDifficultyTag::Normal);
}

void PlayButton::ShowNoMoreLevels() {
    m_localizedText->GetSceneObject()->SetActive(false);
    if (m_difficultyAssets.header) m_difficultyAssets.header->GetSceneObject()->SetActive(false);
}

int PlayButton::GetNextLevelIndex() const {
    return m_coreProgressBase->CurrentSagaLevel();
}

void PlayButton::OnStart() {
    // Gives listeners a first state before any level update, read from the header as the scene has
    // it. A button without a header reports false.
    RaiseNewState(m_difficultyAssets.header && m_difficultyAssets.header->GetSceneObject()->IsActive());
}
