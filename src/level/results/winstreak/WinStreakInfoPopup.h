#pragma once

#include "ui/popups/Popup.h"

class IWinStreakManager;
class Image;
class LocalizedRichText;
class WinStreakMeter;
class WinStreakStage;

// Explains the win streak.
class WinStreakInfoPopup : public UI::Popup {
    DESCRIBED(WinStreakInfoPopup, UI::Popup)

public:
    void Init(const ContentTable& content) override;
    // For when it has just unlocked: celebrates, and fills the first step before it offers its buttons.
    void InitFTUE() { StartRoutine(Introduce()); }

private:
    void RefreshMeters();
    void SetWinStreakABTest(bool showsStages);
    Routine Introduce();
    void ShowWaysOut(bool shown);

    std::vector<Ref<Image>> m_meters;
    Ref<WinStreakMeter> m_orbMeter;
    Ref<WinStreakStage> m_winStreakStage;
    Ref<SceneObject> m_winStreakBrisa;
    Ref<SceneObject> m_winStreakOriginal;
    Ref<LocalizedRichText> m_headerText;
    Ref<SceneObject> m_confetti;
    Ref<SceneObject> m_closeButton;
    Ref<SceneObject> m_tapToContinue;
    float m_delayCloseButtonFTUE = 2;
    Inject<IWinStreakManager> m_winStreakManager;
};
