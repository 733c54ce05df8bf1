/*
 * Pauses and resumes the level behind a dimmed screen, with a strip of buttons for sound, haptics
 * and quitting. The pause button, the back key and a loss of focus all go through TogglePauseMode,
 * which ends in Open or Close; these two mirror each other in tutorial lock, strip, game, sound
 * and advert. The active state of the dim mask is the record of whether the menu is open. Setup
 * must have run, on the first None or LevelStarted state, before the menu can open. Quitting goes
 * through a confirmation popup to Quit, which closes the menu before it fails the level.
 */
#include "level/hud/pause/UIPauseMenu.h"

#include "backend/operations/ISLTEventManager.h"
#include "backend/profile/CoreProgressBase.h"
#include "backend/session/SkerryAds.h"
#include "backend/session/SkerryServices.h"
#include "config/cheats/ICheatManager.h"
#include "core/services/CoreManagerBase.h"
#include "core/util/rules/CoreEnums.h"
#include "core/util/rules/LevelType.h"
#include "economy/intro/IntroManager.h"
#include "level/birds/input/IInputTypeImplementation.h"
#include "level/flow/GameManager.h"
#include "level/flow/GameState.h"
#include "level/hud/HudLook.h"
#include "level/hud/TutorialPopup.h"
#include "level/hud/pause/IPausedTutorial.h"
#include "level/model/CoreLevel.h"
#include "level/presentation/audio/PopupAudio.h"
#include "level/results/fail/ExitLevelPopup.h"
#include "services/settings/HapticManager.h"
#include "ui/audio/AudioWrapper.h"
#include "ui/inlevel/PopupManager.h"
#include "ui/localization/labels/LocalizedRichText.h"
#include "ui/popups/PopupHost.h"

#include "core/events/EventManager.h"
#include "core/events/records/AudioEvents.h"
#include "core/events/records/LevelEvents.h"
#include "core/events/streams/StreamExtensions.h"
#include "core/util/routines/Routines.h"
#include "engine/async/Wait.h"
#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/device/KeyValueStore.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"

#include <string>
#include <utility>

DESCRIBE(UIPauseMenu) {
    FIELDS(m_pauseBtn, m_playBtn, m_pauseMenuUI, m_hapticsToggle, m_pauseCanvasGroup, m_unfoldableButtons,
           m_xpromoPlacement, m_pauseDimMask, m_sfxMute, m_musicMute, m_hapticDisabled, m_gamePausedText,
           m_pauseButtonSlideTime, m_buttonSpacing, m_targetPausePosition, m_xPromoButton, m_quitButton,
           m_quitButtonEnabled, m_quitButtonDisabled);
    INJECTS(m_hapticManager, m_cheatManager, m_gameManager, m_coreManager, m_coreProgress, m_inputImplementation,
            m_introManager, m_sltManager, m_coreLevel, m_skerryServices, m_tutorial, m_popupAudio);
    METHODS(OnPauseButtonClick, OnQuitButtonClick, OnMuteMusicButtonClick, OnMuteSfxButtonClick,
            OnToggleHapticButtonClick);
}

namespace {

void PlayClick() {
    EventManager::Send(Event_UIAudio_Button("select"));
}

} // namespace

bool UIPauseMenu::PauseMenuOpen() const {
    return m_pauseDimMask->IsActive();
}

void UIPauseMenu::OnAwake() {
    StreamExtensions::OnApplicationFocusAsObservable().Subscribe(this, &UIPauseMenu::ApplicationFocusChange);
    EventManager::Connect(this, &UIPauseMenu::OnGameStateChanged);
    m_inputImplementation->OnTouchActive().Add(this, &UIPauseMenu::FadeButtons);
    PopupHost::OnUnhandledBackButtonPressed().Add(this, &UIPauseMenu::OnBackButtonPressed);

    m_xPromoButton->OnClick().Add(this, &UIPauseMenu::HideXPromo);
    if (const Ref<SkerryAds> ads = Ads()) {
        ads->PlacementStateObservable().Subscribe(this, [this](const std::string& placement, SkerryAds::State state) {
            // The button shows only while the cross-promotion placement is shown; the states of
            // other placements are ignored.
            if (placement == SkerryAds::PlacementCrossPromo)
                m_xPromoButton->GetSceneObject()->SetActive(state == SkerryAds::State::Shown);
        });
    }
}

// None and LevelStarted clear the quit flag and run Setup before the visibility of the strip is
// decided. Paused counts as play, or the menu would be hidden by the very pause that it asks for.
void UIPauseMenu::OnGameStateChanged(const Event_GameStateChanged& change) {
    using enum GameState;
    const GameState state = change.newState;
    if (state == None || state == LevelStarted) {
        m_quitting = false;
        Setup();
    }
    const bool isInPlay = state == PlayerTurn || state == BirdAttack || state == Paused;
    m_pauseMenuUI->SetActive(isInPlay && !m_quitting && !m_cheatManager->HideUI());
}

void UIPauseMenu::Setup() {
    // Runs once only, since a second pass could take the toggle's width off the strip again.
    if (std::exchange(m_isSetup, true)) return;
    SetupTitle();
    InitializeXPromoPlacement();
    // A stored value above 0 means muted, and the images enabled here are the marks for "off".
    m_musicMute->SetEnabled(KeyValueStore::GetInt(AudioWrapper::MUTE_MUSIC_KEY) > 0);
    m_sfxMute->SetEnabled(KeyValueStore::GetInt(AudioWrapper::MUTE_SFX_KEY) > 0);
    m_hapticDisabled->SetEnabled(!m_hapticManager->HapticsEnabled());

    const bool canQuit = !m_introManager->WelcomeStarChestActive();
    m_quitButton->SetEnabled(canQuit);
    m_quitButtonEnabled->SetActive(canQuit);
    m_quitButtonDisabled->SetActive(!canQuit);

    m_hapticsToggle->SetActive(m_hapticManager->IsSupported());
    // Without haptics the strip gives up the toggle's width. A strip of 500 with a toggle of 110
    // becomes 390, and SlideOutPauseButtons then tucks it away at x = -390.
    if (!m_hapticManager->IsSupported())
        m_unfoldableButtons->SetWidth(m_unfoldableButtons->Width() - RectTransform::Of(m_hapticsToggle)->Width());
}

void UIPauseMenu::SetupTitle() {
    // This kind of level has a title of its own, which is given no level number.
    if (m_coreLevel->LevelType() == LevelType::EndGameEvent) return m_gamePausedText->SetText(ENDGAME_PAUSE_TEXT);
    const bool isSlt = m_coreLevel->LevelType() == LevelType::SLT;
    m_gamePausedText->SetArgument("level", isSlt ? m_sltManager->SltLevelNumber() : m_coreProgress->CurrentSagaLevel());
    m_gamePausedText->SetText(REGULAR_PAUSE_TEXT);
}

void UIPauseMenu::OnPauseButtonClick() {
    PlayClick();
    TogglePauseMode(false);
}

// The key is taken by an open popup of the level, closing or not, and by a popup that holds the pause.
void UIPauseMenu::OnBackButtonPressed() {
    // An open menu is closed whatever the other two conditions say; they matter only for opening
    // it.
    if (PauseMenuOpen() || (m_gameManager->CanPause() && !m_backKeyIsTaken)) OnPauseButtonClick();
}

// Noted as the key goes down, so that OnBackButtonPressed judges by what was open at that moment,
// even if a popup has closed since.
void UIPauseMenu::OnFrame() {
    if (Input::KeyWentDown(InputKey::Back))
        m_backKeyIsTaken = m_gameManager->GameState() == GameState::Paused || PopupManager::TakesBackKey();
}

// Closing has no conditions. Opening needs Setup to have run and the game to allow a pause,
// besides the check for a touch.
void UIPauseMenu::TogglePauseMode(bool ignoreInputState) {
    if (PauseMenuOpen()) {
        Close();
    } else if (m_isSetup && m_gameManager->CanPause() &&
               (ignoreInputState || !m_inputImplementation->IsTouchActive())) {
        Open();
    }
}

// The tutorial's lock is read before it is lifted, so that Close can put it back as it was.
void UIPauseMenu::Open() {
    m_tutorialBlockState = m_tutorial && m_tutorial->IsTutorialInputLocked();
    if (m_tutorial) m_tutorial->LockTutorialInput(false);
    ShowUnfolded(true);
    m_gameManager->PauseGame();
    m_popupAudio->PopupOpen();
    // The advert waits for the next frame. Close clears the slot, so one that is still waiting
    // does not come up over a resumed level.
    m_delayedXPromoOpen = After(this, NextFrame(), [this] { ShowXPromo(); });
}

void UIPauseMenu::Close() {
    if (m_tutorial) m_tutorial->LockTutorialInput(m_tutorialBlockState);
    m_delayedXPromoOpen.Clear();
    HideXPromo();
    ShowUnfolded(false);
    m_gameManager->ResumeGame();
    m_popupAudio->PopupClose();
}

void UIPauseMenu::ShowUnfolded(bool unfolded) {
    // PauseMenuOpen reads this mask, so this line is what turns the menu from closed to open and
    // back.
    m_pauseDimMask->SetActive(unfolded);
    CoverTutorial(unfolded);
    SlideOutPauseButtons(unfolded);
}

// Out, the strip unfolds and the play button stands in for the pause button. The slide runs while the game is stopped.
void UIPauseMenu::SlideOutPauseButtons(bool out) {
    m_pauseBtn->SetActive(!out);
    m_playBtn->SetActive(out);
    // Folded, x is minus the strip's own width, so a strip that Setup has narrowed needs no other
    // value.
    const float x = out ? m_targetPausePosition : -m_unfoldableButtons->Width();
    m_slideButtonsCR = Routines::Run(Slide(m_unfoldableButtons, {x, 0}, m_pauseButtonSlideTime));
}

// On the game-wide runner, and on the clock of the real world, since the game's time stands still under the menu.
Routine UIPauseMenu::Slide(Ref<RectTransform> strip, Vector2 target, float seconds) {
    if (!strip) co_return;
    // Starts from where the strip stands now, so a toggle halfway through a slide turns back
    // without a jump.
    const Vector2 start = strip->AnchoredPosition();
    // From -390 to -75 in 1 second, half a second gives -232.5. A time of 0 skips the loop and
    // puts the strip in place at once.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        strip->SetAnchoredPosition(Math::Lerp(start, target, elapsed / seconds));
        co_await NextFrame();
        if (!strip) co_return;
    }
    // Inside the loop the fraction stays below 1, so the exact target is set here.
    strip->SetAnchoredPosition(target);
}

// A tutorial's pointer, banner and picture are drawn over the level's popups, and so over this menu too: they must not
// show through the blur. They stay as they are beneath it, and the tutorial's steps go on as before.
void UIPauseMenu::CoverTutorial(bool covered) {
    if (m_tutorial) m_tutorial->CoverTutorialPointer(covered);
    for (const Ref<Lumo::Popup>& popup : {Ref<Lumo::Popup>(PopupManager::GetPopup<TutorialSimplePopup>()),
                                          Ref<Lumo::Popup>(PopupManager::GetPopup<TutorialPopup>())})
        if (popup) popup->SetCovered(covered);
}

// Does nothing while a popup is visible or before Setup. A loss of focus pauses even in the middle
// of a drag, hence the true. The check for an open menu is needed because TogglePauseMode would
// otherwise close it.
void UIPauseMenu::ApplicationFocusChange(bool focused) {
    if (PopupHost::AnyPopupVisible() || !m_isSetup) return;
    if (focused) {
        FadeButtons(false);
        m_inputImplementation->ResetBird();
    } else if (!PauseMenuOpen()) {
        TogglePauseMode(true);
    }
}

void UIPauseMenu::FadeButtons(bool dragging) {
    m_pauseCanvasGroup->SetAlpha(dragging ? HudFadedAlpha : 1);
}

void UIPauseMenu::OnQuitButtonClick() {
    HideXPromo();
    PlayClick();
    const Ref<ExitLevelPopup> popup = PopupHost::Show<ExitLevelPopup>();
    // Quit is hooked to the popup's closing only once the callback runs, so a popup that closes
    // without it leaves the level going. It also means that Quit waits for the popup to close.
    popup->callback = {this, [=, this] {
                           popup->onClose.push_back({this, &UIPauseMenu::Quit});
                           popup->Close();
                       }};
}

// The flag is set first, as Close resumes the game: without it, a change to a state of play would
// bring the strip back through OnGameStateChanged. It also makes a second call do nothing until a
// new level clears it.
void UIPauseMenu::Quit() {
    if (std::exchange(m_quitting, true)) return;
    m_pauseMenuUI->SetActive(false);
    Close();
    // The level is given up: a tutorial under way must neither point through the popups that follow nor keep their
    // buttons from taps.
    if (m_tutorial) m_tutorial->LockTutorialInput(false);
    // Close has just uncovered the pointer and restored the lock, so both are set again after it
    // and not before.
    CoverTutorial(true);
    m_gameManager->AcceptFailure();
    m_coreManager->LevelFailed(true, CoreEnums::Screens::Pause);
}

void UIPauseMenu::OnMuteMusicButtonClick() {
    // The result of the toggle drives the mark, so the icon follows the stored setting.
    m_musicMute->SetEnabled(AudioWrapper::ToggleStoredMute(AudioWrapper::MUTE_MUSIC_KEY));
    PlayClick();
}

void UIPauseMenu::OnMuteSfxButtonClick() {
    m_sfxMute->SetEnabled(AudioWrapper::ToggleStoredMute(AudioWrapper::MUTE_SFX_KEY));
    PlayClick();
}

void UIPauseMenu::OnToggleHapticButtonClick() {
    m_hapticManager->SetHapticsEnabled(!m_hapticManager->HapticsEnabled());
    // Read back from the manager, so the mark shows the setting that it holds and not the one that
    // was asked for.
    m_hapticDisabled->SetEnabled(!m_hapticManager->HapticsEnabled());
    PlayClick();
}

// Null when the optional services are absent, so callers test the result before using it.
Ref<SkerryAds> UIPauseMenu::Ads() const {
    return m_skerryServices ? m_skerryServices->SkerryAds() : nullptr;
}

// Well before the first pause, as the advert takes a while to come.
void UIPauseMenu::InitializeXPromoPlacement() {
    const Ref<SkerryAds> ads = Ads();
    if (!ads || !ads->IsInitialized()) return;
    // An empty rectangle is taken to mean that the placement has not been added yet; one that has
    // a position is left alone.
    if (ads->GetPlacementScreenPosition(SkerryAds::PlacementCrossPromo) == Rect()) {
        Layout::Flush();
        // In fractions of the screen, from its top left.
        const Rect place = m_xpromoPlacement->ScreenRect();
        const Vector2 screen = Screen::Size();
        // The y is turned over, as it is measured from the bottom: on a screen 2000 high, a place
        // whose upper edge is at 500 gives 1 - 500 / 2000 = 0.75.
        ads->AddPlacementNormalized(SkerryAds::PlacementCrossPromo, place.x / screen.x, 1 - place.YMax() / screen.y,
                                    place.width / screen.x, place.height / screen.y);
    }
    // Set as well when the placement was there already. Until then ShowXPromo and HideXPromo do
    // nothing.
    m_xpromoInitialized = true;
}

void UIPauseMenu::ShowXPromo() {
    if (m_xpromoInitialized && Ads()) Ads()->ShowAds(SkerryAds::PlacementCrossPromo);
}

void UIPauseMenu::HideXPromo() {
    if (m_xpromoInitialized && Ads()) Ads()->HideAds(SkerryAds::PlacementCrossPromo);
}
