/*
 * Keeps what the pause menu needs between calls: references to its widgets, the injected services,
 * and a few flags that outlast a single pause. The button methods are public entry points that the
 * source file also registers by name, while most of the private ones are reached from events
 * connected in OnAwake or from one another. The advert services and the tutorial are optional, so
 * both are tested before use.
 */
#pragma once

#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Button;
class CanvasGroup;
class CoreLevel;
class CoreProgressBase;
class GameManager;
class HapticManager;
class ICheatManager;
class IInputTypeImplementation;
class Image;
class IntroManager;
class LocalizedRichText;
class PopupAudio;
class RectTransform;
class ISLTEventManager;
class SceneObject;
class SkerryAds;
class SkerryServices;
class IPausedTutorial;
struct Event_GameStateChanged;
namespace CommonCore {
class CoreManagerBase;
}

// The pause button, and the strip of buttons that it unfolds. The back key and a loss of focus pause the level too.
class UIPauseMenu : public Behaviour {
    DESCRIBED(UIPauseMenu, Behaviour)

public:
    // Text keys for the title. SetupTitle picks one by the type of level.
    static constexpr const char* REGULAR_PAUSE_TEXT = "DUVO_POPUPS/pauseMenuLevelPaused";
    static constexpr const char* ENDGAME_PAUSE_TEXT = "ENDGAME/endGamePausedTitle";

    // Changes at once when the menu opens or closes, without waiting for the strip's slide to
    // finish.
    bool PauseMenuOpen() const;
    // A drag on the sling keeps it from pausing, unless `ignoreInputState` is set.
    void TogglePauseMode(bool ignoreInputState);

    void OnPauseButtonClick();
    void OnQuitButtonClick();
    void OnMuteMusicButtonClick();
    void OnMuteSfxButtonClick();
    void OnToggleHapticButtonClick();

private:
    void OnAwake() override;
    void OnFrame() override;
    // The advert is shown by the ad service, so it is hidden explicitly when the menu goes.
    void OnDestroy() override { HideXPromo(); }
    void OnGameStateChanged(const Event_GameStateChanged& change);
    void ApplicationFocusChange(bool focused);
    void OnBackButtonPressed();
    void FadeButtons(bool dragging);
    void Setup();
    void SetupTitle();
    void Open();
    void Close();
    void ShowUnfolded(bool unfolded);
    void SlideOutPauseButtons(bool out);
    // Static, with its strip passed in, so that it never touches the menu, which may be gone
    // before the slide ends.
    static Routine Slide(Ref<RectTransform> strip, Vector2 target, float seconds);
    void CoverTutorial(bool covered);
    void Quit();
    Ref<SkerryAds> Ads() const;
    void InitializeXPromoPlacement();
    void ShowXPromo();
    void HideXPromo();

    Ref<SceneObject> m_pauseBtn;
    Ref<SceneObject> m_playBtn;
    Ref<SceneObject> m_pauseMenuUI;
    Ref<SceneObject> m_hapticsToggle;
    Ref<CanvasGroup> m_pauseCanvasGroup;
    // It hangs from the left edge of its parent.
    Ref<RectTransform> m_unfoldableButtons;
    Ref<RectTransform> m_xpromoPlacement;
    Ref<SceneObject> m_pauseDimMask;
    Ref<Image> m_sfxMute;
    Ref<Image> m_musicMute;
    Ref<Image> m_hapticDisabled;
    Ref<LocalizedRichText> m_gamePausedText;
    // In seconds of unscaled time.
    float m_pauseButtonSlideTime = 1;
    float m_buttonSpacing = 110;
    // The strip's x when it is unfolded.
    float m_targetPausePosition = -75;
    Ref<Button> m_xPromoButton;
    Ref<Button> m_quitButton;
    Ref<SceneObject> m_quitButtonEnabled;
    Ref<SceneObject> m_quitButtonDisabled;
    Inject<HapticManager> m_hapticManager;
    Inject<ICheatManager> m_cheatManager;
    Inject<GameManager> m_gameManager;
    Inject<CommonCore::CoreManagerBase> m_coreManager;
    Inject<CoreProgressBase> m_coreProgress;
    Inject<IInputTypeImplementation> m_inputImplementation;
    Inject<IntroManager> m_introManager;
    Inject<ISLTEventManager> m_sltManager;
    Inject<CoreLevel> m_coreLevel;
    InjectOptional<SkerryServices> m_skerryServices;
    InjectOptional<IPausedTutorial> m_tutorial;
    InjectSibling<PopupAudio> m_popupAudio;

    // Holds the wait of one frame before the advert.
    SubscriptionSlot m_delayedXPromoOpen;
    SubscriptionSlot m_slideButtonsCR;
    // Set by Quit and cleared when a level begins; while it is set, no change of state shows the
    // strip.
    bool m_quitting = false;
    // The tutorial's lock on the input, which is lifted while the menu is open.
    bool m_tutorialBlockState = false;
    bool m_xpromoInitialized = false;
    // Whether a popup or a pause had a claim on the back key when it last went down.
    bool m_backKeyIsTaken = false;
    // Not reset once set, so the work of Setup is done once for each menu object.
    bool m_isSetup = false;
};
