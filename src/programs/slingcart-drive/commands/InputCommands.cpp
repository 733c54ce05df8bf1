#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/pointer/Pointer.h"
#include "programs/slingcart-drive/Command.h"
#include "programs/slingcart-drive/Finger.h"

namespace {

// Long enough for a popup to appear and for its buttons to wake.
constexpr double TapPatienceSeconds = 5;

Vector2 PointAt(const Words& words, std::size_t index) {
    return {words.Number(index), Screen::Height() - words.Number(index + 1)};
}

void Tap(Driver& driver, const Words& words) {
    if (words.size() == 2) return Finger::Tap(driver, PointAt(words, 0));
    if (!driver.TryRunUntil([&] { return Finger::FindTappable(words[0]) != nullptr; }, TapPatienceSeconds)) {
        throw DriveFailure(Finger::IsShown(words[0]) ? "{0} is covered or disabled" : "{0} does not show", words[0]);
    }
    Finger::Tap(driver, *Finger::FindTappable(words[0]));
}

// A covered button is given up at its middle, since the full search for a free point on it is slow.
std::optional<Vector2> AnyButtonPoint(RandomSource& random) {
    std::vector<Ref<SceneObject>> buttons = Finger::AllButtons();
    while (!buttons.empty()) {
        const auto button = buttons.begin() + random.Range(0, static_cast<int>(buttons.size()));
        if (const Ref<RectTransform> rect = (*button)->GetComponent<RectTransform>()) {
            const Vector2 middle = rect->LocalToScreen(rect->LocalRect().Center());
            if (*button == Pointer::TapTargetAt(middle)) return middle;
        }
        buttons.erase(button);
    }
    return std::nullopt;
}

// Mostly presses real buttons, since taps at random places seldom find one.
void ActAtRandom(Driver& driver, RandomSource& random) {
    const auto anywhere = [&] { return Vector2{random.Value() * Screen::Width(), random.Value() * Screen::Height()}; };
    const float choice = random.Value();
    if (const std::optional<Vector2> button = choice < 0.4f ? AnyButtonPoint(random) : std::nullopt) {
        Finger::Tap(driver, *button);
    } else if (choice < 0.6f) {
        Finger::Tap(driver, anywhere());
    } else if (choice < 0.92f) {
        const Vector2 end = anywhere();
        Finger::Pull(driver, anywhere(), end);
        Finger::Release(driver, end);
    } else {
        Finger::PressBack(driver);
    }
}

void Monkey(Driver& driver, const Words& words) {
    constexpr int LongestPauseFrames = 30;
    RandomSource random(Random::Shared().NextBits());
    for (int input = 0; input < words.Integer(0); ++input) {
        ActAtRandom(driver, random);
        driver.RunFrames(random.Range(0, LongestPauseFrames));
        if (Engine::IsQuitRequested()) driver.Restart(Driver::Ending::Quit);
    }
}

const Command s_tap("tap OBJECT|X [Y]", "Taps an object or a point", Tap);

const Command s_drag("drag X Y X Y", "Drags from one point to another", [](Driver& driver, const Words& words) {
    Finger::Pull(driver, PointAt(words, 0), PointAt(words, 2));
    Finger::Release(driver, PointAt(words, 2));
});

const Command s_hold("hold X Y [X Y]", "Presses at a point, moves to the other and stays down",
                     [](Driver& driver, const Words& words) {
                         Finger::Pull(driver, PointAt(words, 0), PointAt(words, words.size() - 2));
                     });

const Command s_release("release", "Lets go after \"hold\"",
                        [](Driver& driver, const Words&) { Finger::Release(driver, Input::PointerPosition()); });

const Command s_back("back", "Presses the back key", [](Driver& driver, const Words&) { Finger::PressBack(driver); });

const Command s_type("type TEXT", "Types into the field that has the keyboard", [](Driver& driver, const Words& words) {
    Input::Post(InputEvent::Text(words.Joined()));
    driver.RunFrames(1);
});

const Command s_monkey("monkey N", "Makes that many random taps, drags and back keys", Monkey);

} // namespace
