#pragma once

#include "engine/inject/Inject.h"
#include "level/session/DifficultyContent.h"
#include "ui/popups/Popup.h"
#include "ui/view/ContentTable.h"

class IMapTutorials;
class UIExtraBirdPanel;
class CoinsBar;
class CoreProgressBase;
class EndGameEventManager;
class ILevelContentManager;
class ILevelGoalsIconConfig;
class LocalizedRichText;
class PreLevelExtraBirdManager;
class RectTransform;
class SceneObject;
class SceneObjectFactory;
class Transform;

// Shows what the coming level asks for, and offers an extra bird for it.
class PreLevelPopup : public UI::Popup {
    DESCRIBED(PreLevelPopup, UI::Popup)

public:
    static constexpr const char* EndGameLocalizationKey = "ENDGAME/endGameTitle";
    static constexpr const char* SagaLocalizationKey = "DUVO_POPUPS/levelStartTitle";

    void Init(const ContentTable& content) override;
    void BackButtonPress() override;
    void OnClickPlay();
    void ClosePopup();
    void SetExtraOn() { ShowExtraBird(true); }
    void SetExtraOff() { ShowExtraBird(false); }

    // Runs when the player chooses to play.
    Delegate<> Callback;

private:
    void OnAppeared() override;
    void ShowExtraBird(bool visible);
    void CreateLevelGoals(int levelIndex);

    Ref<Transform> m_levelContentGoals;
    Ref<LocalizedRichText> m_levelNameText;
    Ref<SceneObject> m_levelGoalIconTemplate;
    Ref<UIExtraBirdPanel> m_extraBirdPanel;
    Ref<CoinsBar> m_coinBar;
    DifficultyAssets m_difficultyAssets;
    Ref<RectTransform> m_container;
    float m_containerLargeHeight = 920;
    float m_containerSmallHeight = 800;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<ILevelContentManager> m_levelContentManager;
    Inject<ILevelGoalsIconConfig> m_iconConfig;
    Inject<EndGameEventManager> m_endGameEventManager;
    Inject<PreLevelExtraBirdManager> m_preLevelExtraBirdManager;
    Inject<IDifficultyContent> m_difficultyContent;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<IMapTutorials> m_tutorialManager;

    // The extra bird's tutorial is due; from its unlock level on it must not be backed out of.
    bool m_isPreLevelExtraBirdTutorialActive = false;
    bool m_isUnlocked = false;
};
