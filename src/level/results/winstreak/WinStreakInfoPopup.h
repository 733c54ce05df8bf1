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

    // The orbs' presentation: what is said over it, and the meter's holder.
    struct WinStreakABTest {
        DESCRIBED(WinStreakABTest)

        Ref<SceneObject> m_speech;
        Ref<SceneObject> m_container;
    };

private:
    void RefreshMeters();
    // On the holder of `m_orbsOnly`.
    Ref<WinStreakMeter> OrbMeter() const;
    void SetWinStreakABTest(bool newWsBrisa);
    Routine Introduce();
    void ShowWaysOut(bool shown);

    std::vector<Ref<Image>> m_meters;
    WinStreakABTest m_orbsOnly;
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
