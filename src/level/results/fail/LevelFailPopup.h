#pragma once

#include "level/session/DifficultyContent.h"
#include "ui/popups/generic/TwoButtonCallbackPopup.h"

class CoinsBar;
class CoreLevelManager;
class CoreProgressBase;
class ILevelFailOffer;
class IWinStreakManager;
class LevelFailHatchlingControl;
class ILevelFailLayout;
class LevelFailLayout;
class LifeManager;

// The popup of a lost level. Button 1 retries and button 2 leaves.
class LevelFailPopup : public TwoButtonCallbackPopup {
    DESCRIBED(LevelFailPopup, TwoButtonCallbackPopup)

public:
    void Init(const ContentTable& content) override;
    // Leaves, unless it is already closing.
    void BackButtonPress() override;

private:
    // Above 0 the give-up layout, below 0 the default one, and 0 as the remote parameters say.
    void SetLayout(int giveUpButton);
    void SetWithWinStreak(bool isSLTLevel);

    Ref<LevelFailLayout> m_layoutDefault;
    Ref<LevelFailLayout> m_layoutGiveUp;
    Ref<CoinsBar> m_coinBar;
    Ref<LevelFailHatchlingControl> m_hatchlings;
    DifficultyAssets m_diffAssetsNoXtraBird;
    DifficultyAssets m_diffAssetsGiveUpButton;
    Ref<ILevelFailLayout> m_layout;

    Inject<LifeManager> m_lifeManager;
    Inject<CoreLevelManager> m_coreLevelManager;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<IDifficultyContent> m_diffContent;
    Inject<IWinStreakManager> m_winStreakManager;
    Inject<ILevelFailOffer> m_offers;
};
