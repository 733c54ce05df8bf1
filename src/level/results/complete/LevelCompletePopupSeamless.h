#pragma once

#include "level/results/complete/LevelCompletePopup.h"

class RectTransform;
class ISLTEventManager;
class SeamlessPlayRules;
enum class LevelType;

// The win popup that can go straight on to the next level, unless the map has something to show first.
class LevelCompletePopupSeamless : public LevelCompletePopup {
    DESCRIBED(LevelCompletePopupSeamless, LevelCompletePopup)

public:
    enum class Decision { ContinueToNextLevel, BackToMeta };

    // One layout of buttons. It has a next-level button for each kind of level, or none.
    struct ButtonVariants {
        DESCRIBED(ButtonVariants)

        std::vector<Ref<Button>> EnumerateVisuals() const;
        std::vector<Ref<Button>> NextLevelButtons() const;
        void SetLevelNumber(int number) const;
        void SetActive(bool active) const;
        void UpdatePlayButtonVisuals(LevelType levelType, LevelDifficultyTag tag) const;

        Ref<Button> m_normalLevel;
        Ref<Button> m_hardLevel;
        Ref<Button> m_extremeLevel;
        Ref<Button> m_eocLevel;
        std::vector<Ref<Button>> m_homeButtons;
        std::vector<Ref<SceneObject>> m_graphics;
        // The sun bar's inset on both sides.
        float m_sunbarWidthOverride = 0;
    };

    Observable<> ContinueCore() const override { return m_nextLevel; }

private:
    void OnStart() override;
    void OnDisappeared() override;
    const ButtonVariants& GetActiveVariant(bool canContinue) const;
    std::array<const ButtonVariants*, 4> EnumerateVariants() const;
    void SetUp(const ButtonVariants& variant);
    int NextLevelNumber() const;
    void OnButtonPress(Decision decision);
    void ProcessDecision(Decision decision);

    ButtonVariants m_regular;
    ButtonVariants m_seamlessA;
    ButtonVariants m_seamlessB;
    ButtonVariants m_seamlessC;
    Ref<Button> m_fullScreenButton;
    Ref<RectTransform> m_sunbar;

    Inject<Container> m_container;
    Inject<ISLTEventManager> m_sltEventManager;
    std::shared_ptr<SeamlessPlayRules> m_rules;
    ReplaySubject<> m_nextLevel;
};
