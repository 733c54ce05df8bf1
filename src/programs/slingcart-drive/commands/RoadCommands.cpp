#include <optional>
#include <string>
#include <vector>

#include "app/scenes/LandingScreen.h"
#include "backend/profile/CoreProgressBase.h"
#include "economy/intro/IntroManager.h"
#include "engine/base/Lifetime.h"
#include "engine/device/DesktopDevice.h"
#include "engine/inject/Container.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Slider.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/results/complete/LevelCompletePopup.h"
#include "level/results/continues/OutOfMovesPopup.h"
#include "level/results/fail/LevelFailPopup.h"
#include "meta/events/transition/CloudTransitionPopup.h"
#include "meta/map/intro/IntroComicPopup.h"
#include "meta/map/intro/IntroVideoPopup.h"
#include "meta/map/mailbox/InternalMailboxConsumer.h"
#include "meta/map/play/PreLevelPopup.h"
#include "programs/slingcart-drive/Command.h"
#include "programs/slingcart-drive/Driver.h"
#include "programs/slingcart-drive/Finger.h"
#include "programs/slingcart-drive/play/Shooter.h"
#include "services/safety/AgeCheckPopup.h"
#include "tools/console/ConsoleLog.h"
#include "ui/popups/PopupHost.h"

namespace {

constexpr int FramesBetweenSteps = 10;
// How long the map must stay free before it counts as reached.
constexpr double CalmSeconds = 0.5;

// What takes a player past the popups on the way, tried in this order.
constexpr std::array WaysOn{"DeviceDialog/Panel/Buttons/Button0", "AcceptButton", "ConfirmButton", "ClaimButton",
                            "TapToOpenButton", "Claim", "Choose", "Continue", "Ok", "Close", "CloseButton",
                            // Asked whether the game may send reminders, a player on the way says no.
                            "NotificationsPermissionPopup/Panel/Buttons/No", "TapOutArea", "TapArea", "Home",
                            "TapToContinue",
                            // An open tool tip covers the screen; a tap beside it closes it.
                            "PopupHost/ToolTips",
                            // What a tutorial on the map says goes at a tap anywhere.
                            "CobbSpeechBubble"};

bool IsMapFree() {
    const Ref<LandingScreen> map = Scenes::FindComponent<LandingScreen>();
    return map && map->ButtonsInteractable() && !PopupHost::AnyPopupVisible() &&
           !Container::Current().Resolve<InternalMailboxConsumer>()->IsSequenceRunning();
}

// The testers' console covers the game while it is open.
bool CloseConsole(Driver& driver) {
    const Ref<ConsoleLog> console = ConsoleLog::Instance();
    if (!console || !console->Show()) return false;
    if (const Ref<SceneObject> toggle = Finger::FindTappable("Console/Toggle")) Finger::Tap(driver, *toggle);
    return true;
}

// False when nothing on the screen offered a way on.
bool StepPastPopup(Driver& driver) {
    if (CloseConsole(driver)) return true;
    if (PopupHost::IsOpen<IntroComicPopup>() || PopupHost::IsOpen<IntroVideoPopup>()) {
        const Vector2 middle = Vector2(Screen::Size()) / 2.f;
        Finger::Pull(driver, middle, middle);
        driver.RunSeconds(1.2);
        Finger::Release(driver, middle);
        return true;
    }
    // Any age will do, and the continue button takes none until one is chosen.
    if (const Ref<AgeCheckPopup> ageCheck = PopupHost::GetOpenedPopup<AgeCheckPopup>()) {
        if (const Ref<Slider> slider = ageCheck->GetComponentInChildren<Slider>(); slider && slider->Value() < 1)
            slider->SetValue(30);
    }
    for (const char* name : WaysOn) {
        if (const Ref<SceneObject> button = Finger::FindTappable(name)) {
            Finger::Tap(driver, *button);
            return true;
        }
    }
    return false;
}

// A level that is won or lost goes on to the map by its popups; one still being played has to be given up first.
bool IsLevelBeingPlayed() {
    const Ref<GameManager> game = Scenes::FindComponent<GameManager>();
    if (!game || game->GameState() == GameState::Win || game->GameState() == GameState::GameOver) return false;
    // Its results, or the clouds on the way out, tell that it is over.
    return !PopupHost::IsOpen<LevelCompletePopup>() && !PopupHost::IsOpen<LevelFailPopup>() &&
           !PopupHost::IsOpen<CloudTransitionPopup>();
}

// What stood in a player's way, one screen after another: each popup that opened, and each time that a tutorial
// began to speak on the map.
class InTheWay {
public:
    // A screen that offers no way on for this long can be neither closed nor answered.
    static constexpr double StuckSeconds = 15;

    InTheWay() {
        PopupHost::OnPopupOpened().Add(m_life, [this](const Ref<UI::Popup>& popup) { Note(popup->Name()); });
    }

    void Look() {
        const bool speaks = Finger::FindTappable("CobbSpeechBubble").IsAlive();
        if (speaks && !m_spoke) Note("CobbSpeechBubble");
        m_spoke = speaks;
    }

    // After each step past a screen, with whether the step found a way on.
    void Stepped(bool foundWayOn) {
        const Ref<UI::Popup> top = PopupHost::GetTopPopup();
        if (foundWayOn || !top || top != m_stuckOn) m_stuckSince = Time::RealNow();
        m_stuckOn = top;
        if (!top || Time::RealNow() - m_stuckSince <= StuckSeconds) return;
        std::string buttons;
        for (const Ref<SceneObject>& button : Finger::AllTappable()) {
            if (button->GetTransform()->IsChildOf(top->GetTransform()))
                buttons += (buttons.empty() ? "" : ", ") + button->Name();
        }
        if (buttons.empty()) throw DriveFailure("{0} can be neither closed nor answered", top->Name());
        throw DriveFailure("{0} offers only what the driver does not know to take: {1}", top->Name(), buttons);
    }

    const std::vector<std::string>& Screens() const { return m_screens; }
    std::string Joined() const {
        std::string joined;
        for (const std::string& name : m_screens)
            joined += (joined.empty() ? "" : ", ") + name;
        return joined;
    }

private:
    void Note(const std::string& name) {
        // The results that the way begins with, and the clouds on the way, ask nothing of the player.
        if (name == "CloudTransitionPopup" || name == "LevelCompletePopup") return;
        m_screens.push_back(name);
    }

    Lifetime m_life;
    std::vector<std::string> m_screens;
    bool m_spoke = false;
    Ref<UI::Popup> m_stuckOn;
    double m_stuckSince = 0;
};

void GoToMap(Driver& driver, std::optional<int> mostScreens = {}) {
    if (IsLevelBeingPlayed()) throw DriveFailure("A level is being played: go-home gives it up and goes to the map");
    InTheWay inTheWay;
    const double deadline = Time::RealNow() + Driver::PatienceSeconds;
    while (!IsMapFree() || driver.TryRunUntil([] { return !IsMapFree(); }, CalmSeconds)) {
        if (Time::RealNow() > deadline) throw DriveFailure("Waited in vain for the map");
        inTheWay.Look();
        if (PopupHost::AnyPopupVisible() || DesktopDevice::Current().OpenDialog() ||
            Finger::FindTappable("CobbSpeechBubble"))
            inTheWay.Stepped(StepPastPopup(driver));
        driver.RunFrames(FramesBetweenSteps);
    }
    if (!mostScreens) return;
    driver.Print(Format("{0} on the way: {1}", inTheWay.Screens().size(), inTheWay.Joined()));
    if (std::ssize(inTheWay.Screens()) > *mostScreens)
        throw DriveFailure("{0} screens stood in the way, more than {1}: {2}", inTheWay.Screens().size(), *mostScreens,
                           inTheWay.Joined());
}

// The pause menu is no popup, and the popups that ask would be closed again.
void StepOutOfLevel(Driver& driver) {
    if (CloseConsole(driver)) return;
    for (const char* name : {"ExitLevelPopup/Panel/Quit", "Quit", "Pause"}) {
        if (const Ref<SceneObject> button = Finger::FindTappable(name)) return Finger::Tap(driver, *button);
    }
    StepPastPopup(driver);
}

void StepTowardsWin(Driver& driver);

// A new player's first level, while the welcome chest waits, has no way out but its end.
bool MustBePlayedOut() {
    return IsLevelBeingPlayed() && Container::Current().Resolve<IntroManager>()->WelcomeStarChestActive();
}

void GoHome(Driver& driver, const Words&) {
    const double deadline = Time::RealNow() + Driver::PatienceSeconds;
    while (!Scenes::FindComponent<LandingScreen>()) {
        if (Time::RealNow() > deadline) throw DriveFailure("There is no way out");
        if (!MustBePlayedOut()) {
            StepOutOfLevel(driver);
        } else if (const Ref<SceneObject> resume = Finger::FindTappable("Hud/PauseMenu/Menu/Resume")) {
            Finger::Tap(driver, *resume);
        } else {
            StepTowardsWin(driver);
        }
        driver.RunSeconds(CalmSeconds);
    }
    GoToMap(driver);
}

void GoOnUntilShown(Driver& driver, const Words& words) {
    const double deadline = Time::RealNow() + Driver::PatienceSeconds;
    while (!driver.TryRunUntil([&] { return Finger::IsShown(words[0]); }, CalmSeconds)) {
        if (Time::RealNow() > deadline) throw DriveFailure("It never came");
        if (PopupHost::AnyPopupVisible() || DesktopDevice::Current().OpenDialog() ||
            Finger::FindTappable("CobbSpeechBubble"))
            StepPastPopup(driver);
    }
}

void GoToMapAt(Driver& driver, const Words& words) {
    GoToMap(driver);
    driver.ServerControl({"level", std::to_string(words.Integer(0))});
    driver.Restart(Driver::Ending::Quit);
    GoToMap(driver);
}

void PlayFromMap(Driver& driver) {
    const double deadline = Time::RealNow() + Driver::PatienceSeconds;
    while (!Scenes::FindComponent<GameManager>()) {
        if (Time::RealNow() > deadline) throw DriveFailure("Waited in vain for the level");
        if (const Ref<SceneObject> button = Finger::FindTappable(IsMapFree() ? "PlayButton" : "StartButton")) {
            Finger::Tap(driver, *button);
        }
        driver.RunFrames(FramesBetweenSteps);
    }
    Shooter(driver).AwaitTurn();
}

// Whatever the screen shows, one step towards the next win. Moves that run out are bought.
void StepTowardsWin(Driver& driver) {
    const Ref<GameManager> game = Scenes::FindComponent<GameManager>();
    for (const char* name :
         {"OutOfMovesPopup/Panel/Buttons/Buy", "StartButton", "NextNormal", "NextHard", "NextExtreme"}) {
        if (const Ref<SceneObject> button = Finger::FindTappable(name)) return Finger::Tap(driver, *button);
    }
    if (IsMapFree()) {
        // A tool tip lets a tap through to what is under it, but takes the first one itself.
        for (const char* name : {"PlayButton", "PopupHost/ToolTips"}) {
            if (const Ref<SceneObject> button = Finger::FindTappable(name)) return Finger::Tap(driver, *button);
        }
    } else if (game && game->GameState() == GameState::PlayerTurn && !PopupHost::AnyPopupVisible()) {
        Command::Run(driver, {"autoplay"});
    } else if (!PopupHost::IsOpen<OutOfMovesPopup>() && !PopupHost::IsOpen<PreLevelPopup>()) {
        StepPastPopup(driver);
    }
}

void WinNextLevel(Driver& driver, const Words&) {
    constexpr double MostSeconds = 900;
    const double deadline = Time::RealNow() + MostSeconds;
    // A game that has only just been started binds its services first.
    driver.RunUntil([] { return Container::Global().HasBinding<CoreProgressBase>(); }, "the game to start");
    const Ref<CoreProgressBase> progress = Container::Global().Resolve<CoreProgressBase>();
    const int level = progress->CurrentSagaLevel();
    while (progress->CurrentSagaLevel() == level) {
        if (Time::RealNow() > deadline) throw DriveFailure("Level {0} was not won", level);
        StepTowardsWin(driver);
        driver.RunFrames(FramesBetweenSteps);
    }
}

const Command s_win("win", "From wherever the game is, plays until the current saga level is won", WinNextLevel);

const Command s_toMap("to-map [MOST]",
                      "Goes through the splash and whatever pops up, until the map is free; fails in a level that "
                      "is still being played, and if more than MOST popups and tutorial words stood in the way",
                      [](Driver& driver, const Words& words) {
                          GoToMap(driver, words.empty() ? std::optional<int>() : words.Integer(0));
                      });

const Command s_goHome("go-home",
                       "The same from anywhere: gives up the level, if one is being played, or plays out one that "
                       "may not be left",
                       GoHome);

const Command s_to("to OBJECT", "Goes through whatever pops up, until it shows", GoOnUntilShown);
const Command s_mapAt("map-at N", "Has the server put the player at that level, and starts again as far as the map",
                      GoToMapAt);

const Command s_play("play", "Taps from the map into the current level, as far as its first turn",
                     [](Driver& driver, const Words&) { PlayFromMap(driver); });

void SkipCheckpoint(Driver& driver, const Words&) {
    Shooter shooter(driver);
    const Ref<Checkpoint> next = shooter.Game().NextCheckpoint();
    if (!next) throw DriveFailure("This is the last checkpoint");
    shooter.Game().RollToNextCheckpoint();
    // A tutorial, as a new bird's, may hold the game still on the way until its popup is tapped away.
    const auto arrived = [&] { return shooter.Game().CurrentCheckpoint() == next; };
    const double deadline = Time::RealNow() + Driver::PatienceSeconds;
    while (!driver.TryRunUntil(arrived, CalmSeconds)) {
        if (Time::RealNow() > deadline) throw DriveFailure("Waited in vain for the next checkpoint");
        if (Time::Scale() == 0) shooter.TapPastCover();
    }
    shooter.AwaitTurn();
}

const Command s_nextCheckpoint("next-checkpoint", "Rolls on without a shot, as far as the next checkpoint's first turn",
                               SkipCheckpoint);

const Command s_level("level N", "Does map-at N, and then play", [](Driver& driver, const Words& words) {
    GoToMapAt(driver, words);
    PlayFromMap(driver);
});

} // namespace
