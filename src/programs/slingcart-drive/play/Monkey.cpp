/*
 * Plays the game with random input, drawn from one seeded source. Play repeats a cycle: act, let
 * some frames run, restart the game if it asked to quit, and note which scene and popups are
 * showing. Every so many inputs a new spell decides whether the monkey is keen and whether a
 * mishap strikes. All choices share the same random source, so adding, removing or reordering a
 * draw changes the rest of the run for a given seed.
 */
#include "programs/slingcart-drive/play/Monkey.h"
#include "config/cheats/CheatConditional.h"
#include "tools/cheats/CheatPopup.h"

#include "engine/base/Strings.h"
#include "engine/device/DesktopDevice.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/pointer/Pointer.h"
#include "level/flow/GameManager.h"
#include "programs/slingcart-drive/Command.h"
#include "programs/slingcart-drive/Finger.h"
#include "programs/slingcart-drive/play/Shooter.h"
#include "programs/slingcart-drive/play/ShotPlanner.h"
#include "ui/popups/PopupHost.h"

namespace {

constexpr int LongestPauseFrames = 30;
constexpr int InputsPerSpell = 250;
constexpr int LongestBreakSeconds = 6 * 3600;
constexpr float ShakeOfAimPixels = 6;

// The buttons towards the next win, in the order of its liking.
constexpr std::array WaysOn{"OutOfMovesPopup/Panel/Buttons/Buy",
                            "RetryButton",
                            "StartButton",
                            "NextNormal",
                            "NextHard",
                            "NextExtreme",
                            "Resume",
                            "ExitLevelPopup/Panel/Close",
                            "PlayButton"};

} // namespace

void Monkey::Play(int inputs) {
    // A turn spent on closing the testers' menu counts as an input too, but runs no frames and
    // notes no sights.
    for (int input = 0; input < inputs; ++input) {
        // Input 0 qualifies as well, so a spell is set up before the first act; the next ones
        // begin at 250, 500 and so on.
        if (input % InputsPerSpell == 0) BeginSpell();
        // The testers' menu is no part of the game: a tap that opened it is taken back, before it can switch anything.
        if (PopupHost::CloseIfVisible<CheatPopup>(true)) continue;
        // A keen monkey still acts at random in three of ten inputs, and whenever it finds no way
        // on. Outside a keen spell the check stops early and makes no draw.
        if (!m_isKeen || m_random.Value() < 0.3f || !TryToGetOn()) ActAtRandom();
        m_driver.RunFrames(m_random.Range(0, LongestPauseFrames));
        if (Engine::IsQuitRequested()) m_driver.Restart(Driver::Ending::Quit);
        NoteSights();
    }
    // The last spell may have cut the connection, and no further spell would restore it.
    if (m_hasCutConnection) m_driver.Host().SetOffline(false);
}

std::string Monkey::Report() const {
    std::vector<std::string> sights;
    for (const auto& [name, times] : m_timesSeen) {
        sights.push_back(Format("{0} {1}", name, times));
    }
    return "The monkey saw: " + Strings::Join(sights, ", ");
}

void Monkey::BeginSpell() {
    m_isKeen = m_random.Value() < 0.6f;
    // Reads and clears the flag in one step, so a cut lasts for one spell at most.
    if (std::exchange(m_hasCutConnection, false)) m_driver.Host().SetOffline(false);

    // One draw decides: below 0.4 a break, from there to 0.55 a lost connection, otherwise
    // nothing. A device that is already offline is left alone, so the monkey restores only what it
    // cut itself.
    const float mishap = m_random.Value();
    if (mishap < 0.4f) {
        Command::Run(m_driver, {"pause"});
        Command::Run(m_driver, {"resume", std::to_string(m_random.Range(0, LongestBreakSeconds))});
    } else if (mishap < 0.55f && DesktopDevice::Current().Reachability() != NetworkReachability::NotReachable) {
        m_driver.Host().SetOffline(true);
        m_hasCutConnection = true;
    }
}

// Mostly presses real buttons, since taps at random places seldom find one. A keen monkey never goes back.
void Monkey::ActAtRandom() {
    // One draw shares out the acts: 40% a button, 20% a tap anywhere, 32% a drag, 8% the back key,
    // which turns into a drag when keen. If no button is found, the draw is still below 0.6 and
    // falls through to a tap anywhere.
    const float choice = m_random.Value();
    if (const std::optional<Vector2> button = choice < 0.4f ? AnyButtonPoint() : std::nullopt) {
        Finger::Tap(m_driver, *button);
    } else if (choice < 0.6f) {
        Finger::Tap(m_driver, AnyPoint());
    } else if (choice < 0.92f || m_isKeen) {
        // Kept in a variable because the finger must be released where the pull ended.
        const Vector2 end = AnyPoint();
        Finger::Pull(m_driver, AnyPoint(), end);
        Finger::Release(m_driver, end);
    } else {
        Finger::PressBack(m_driver);
    }
}

bool Monkey::TryToGetOn() {
    // A possible shot comes before any button, even one that is in sight.
    if (TryToShoot()) return true;
    for (const char* name : WaysOn) {
        if (const Ref<SceneObject> button = Finger::FindTappable(name)) {
            Finger::Tap(m_driver, *button);
            return true;
        }
    }
    return false;
}

bool Monkey::TryToShoot() {
    const Ref<GameManager> game = Scenes::FindComponent<GameManager>();
    // Checked before a Shooter is made, since its constructor runs the game until a level is ready
    // and would wait in a scene without one.
    if (!game || !game->Initialized().Value()) return false;
    Shooter shooter(m_driver);
    if (!shooter.IsReady()) return false;
    // Moves the planned aim by up to 6 pixels in any direction, so the same plan does not give the
    // same shot each time.
    shooter.Shoot(ShotPlanner(shooter).ChooseAim() + m_random.InsideUnitCircle() * ShakeOfAimPixels);
    return true;
}

void Monkey::NoteSights() {
    std::vector<std::string> inSight{Scenes::Active().Name()};
    for (const Ref<UI::Popup>& popup : PopupHost::VisiblePopups()) {
        inSight.push_back(popup->GetSceneObject()->Name());
    }
    for (const std::string& name : inSight) {
        // Counts arrivals, not looks: a popup that stays for 50 looks adds one, and adds another
        // if it goes and comes back.
        if (!name.empty() && std::ranges::count(m_inSight, name) == 0) ++m_timesSeen[name];
    }
    if (inSight != m_inSight)
        Log::Info(Format("The monkey sees at {0:F2} s: {1}", Time::RealNow(), Strings::Join(inSight, ", ")));
    // Replaced last, since the count and the log above compare against the previous look.
    m_inSight = std::move(inSight);
}

Vector2 Monkey::AnyPoint() {
    return {m_random.Value() * Screen::Width(), m_random.Value() * Screen::Height()};
}

// A covered button is given up at its middle, since the full search for a free point on it is slow. The testers'
// tools are no part of the game that a player meets.
std::optional<Vector2> Monkey::AnyButtonPoint() {
    std::vector<Ref<SceneObject>> buttons = Finger::AllButtons();
    std::erase_if(buttons,
                  [](const Ref<SceneObject>& button) { return button->GetComponentInParent<CheatConditional>(); });
    // Each failed pick is removed, so the search ends after at most one try per button.
    while (!buttons.empty()) {
        const auto button = buttons.begin() + m_random.Range(0, static_cast<int>(buttons.size()));
        if (const Ref<RectTransform> rect = (*button)->GetComponent<RectTransform>()) {
            const Vector2 middle = rect->LocalToScreen(rect->LocalRect().Center());
            if (*button == Pointer::TapTargetAt(middle)) return middle;
        }
        buttons.erase(button);
    }
    return std::nullopt;
}
