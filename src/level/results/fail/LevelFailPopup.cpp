/*
 * Sets up the fail screen by choosing one of two layouts and then telling it what to show. SLT
 * levels use the event's own lives and show no lost streak; other levels always offer a retry.
 */
#include "level/results/fail/LevelFailPopup.h"

#include "backend/profile/CoreProgressBase.h"
#include "config/parameters/MetaGameParameters.h"
#include "economy/bars/CoinsBar.h"
#include "economy/lives/LifeManager.h"
#include "engine/reflect/Describe.h"
#include "level/model/CoreLevelManager.h"
#include "level/model/LevelRules.h"
#include "level/results/OfferOnTop.h"
#include "level/results/fail/LevelFailHatchlingControl.h"
#include "level/results/fail/LevelFailLayout.h"
#include "level/results/winstreak/IWinStreakManager.h"

DESCRIBE(LevelFailPopup) {
    FIELDS(m_layoutDefault, m_layoutGiveUp, m_coinBar, m_hatchlings, m_diffAssetsNoXtraBird, m_diffAssetsGiveUpButton);
    INJECTS(m_lifeManager, m_coreLevelManager, m_coreProgress, m_diffContent, m_winStreakManager, m_offers);
}

void LevelFailPopup::Init(const ContentTable& content) {
    Super::Init(content);
    m_coinBar->SetData("level-fail");
    // Has to come first, because it sets m_layout, which the streak and retry steps below use.
    SetLayout(0);

    const bool isSLTLevel = m_coreLevelManager->LevelType() == LevelType::SLT;
    SetWithWinStreak(isSLTLevel);
    // Unlimited lives are ignored in an SLT level, so the hatchling still shows a lost life there.
    m_hatchlings->SetHatchling(isSLTLevel, !isSLTLevel && m_lifeManager->IsUnlimitedLivesEnabled());
    isSLTLevel ? m_layout->SetSLT(-1) : m_layout->SetRetry();
    KeepOfferOnTop(*this, m_offers);
}

void LevelFailPopup::SetLayout(int giveUpButton) {
    const bool withGiveUpButton = giveUpButton == 0 ? m_metaGameParameters->Data().showGiveUpButton : giveUpButton > 0;
    m_layoutDefault->SetActive(!withGiveUpButton);
    m_layoutGiveUp->SetActive(withGiveUpButton);
    m_layout = withGiveUpButton ? m_layoutGiveUp : m_layoutDefault;
    m_diffContent->SetDifficultyContent(withGiveUpButton ? m_diffAssetsGiveUpButton : m_diffAssetsNoXtraBird,
                                        m_metaGameParameters->Data().failScreenLayoutConfig.improvement);
}

void LevelFailPopup::SetWithWinStreak(bool isSLTLevel) {
    const bool wasAtStake =
        !isSLTLevel && !GameUtils::IsTutorialLevel(*m_coreLevelManager, m_coreProgress->CurrentSagaLevel());
    // Looks at the streak before its last change, so a streak of 3 that has just dropped to 0
    // still shows its stages. A previous level of 0 has nothing to show.
    m_layout->SetWinStreak(wasAtStake && m_winStreakManager->ShowsStages() && m_winStreakManager->PreviousLevel() >= 1);
}

void LevelFailPopup::BackButtonPress() {
    // Keeps a second back press from running the button's action again during the close.
    if (!IsClosing()) {
        Button2Clicked();
    }
}
