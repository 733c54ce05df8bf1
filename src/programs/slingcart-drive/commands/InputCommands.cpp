/*
 * Defines the script commands that act as the player's hands: taps, drags, keys, typed text and
 * random play. Touches go through Finger, while held keys and text are posted to Input directly
 * and followed by frames in which the game can take them. A handler's words start after the
 * command's name, so words[0] is the first argument. hold leaves the pointer down across commands
 * until release lets it go.
 */
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include "programs/slingcart-drive/Command.h"
#include "programs/slingcart-drive/Finger.h"
#include "programs/slingcart-drive/play/Monkey.h"

namespace {

// Long enough for a popup to appear and for its buttons to wake.
constexpr double TapPatienceSeconds = 5;

// Scripts count y from the top of the screen and the engine from the bottom: on a screen 1000
// high, "300 200" becomes (300, 800). Reads two words, from `index` on.
Vector2 PointAt(const Words& words, std::size_t index) {
    return {words.Number(index), Screen::Height() - words.Number(index + 1)};
}

// What a tutorial says on the map covers what the player came for, who taps it away first.
bool PutTutorialAway(Driver& driver, const std::string& target) {
    // A bubble that is itself the target must stay, and for a target that does not show, tapping
    // the bubble away is no remedy.
    if (target.find("CobbSpeechBubble") != std::string::npos || !Finger::IsShown(target)) return false;
    const Ref<SceneObject> bubble = Finger::FindTappable("CobbSpeechBubble");
    if (!bubble) return false;
    Finger::Tap(driver, *bubble);
    return true;
}

// Two words are a point and one is an object's name, so a name with a blank in it needs quotes. An
// object gets five seconds to become tappable; if a tutorial's bubble is then tapped away, it gets
// five more. The failure tells a target that shows but cannot be tapped from one that is not
// there.
void Tap(Driver& driver, const Words& words) {
    if (words.size() == 2) return Finger::Tap(driver, PointAt(words, 0));
    const auto tappable = [&] { return Finger::FindTappable(words[0]) != nullptr; };
    if (!driver.TryRunUntil(tappable, TapPatienceSeconds) &&
        !(PutTutorialAway(driver, words[0]) && driver.TryRunUntil(tappable, TapPatienceSeconds))) {
        throw DriveFailure(Finger::IsShown(words[0]) ? "{0} is covered or disabled" : "{0} does not show", words[0]);
    }
    Finger::Tap(driver, *Finger::FindTappable(words[0]));
}

void LetMonkeyPlay(Driver& driver, const Words& words) {
    // The seed comes from the shared generator, so a later monkey in the same run is given another
    // draw from it.
    Monkey monkey(driver, Random::Shared().NextBits());
    monkey.Play(words.Integer(0));
    driver.Print(monkey.Report());
}

const Command s_tap("tap OBJECT|X [Y]", "Taps an object or a point", Tap);

const Command s_drag("drag X Y X Y", "Drags from one point to another", [](Driver& driver, const Words& words) {
    Finger::Pull(driver, PointAt(words, 0), PointAt(words, 2));
    Finger::Release(driver, PointAt(words, 2));
});

const Command s_hold("hold X Y [X Y]", "Presses at a point, moves to the other and stays down",
                     [](Driver& driver, const Words& words) {
                         // Counted from the end, so that the second point may be left out: with
                         // two words the index is 0 and the finger stays where it pressed, with
                         // four it is 2.
                         Finger::Pull(driver, PointAt(words, 0), PointAt(words, words.size() - 2));
                     });

// Lifts at the pointer's present position, which is where "hold" left it unless something has
// moved it since.
const Command s_release("release", "Lets go after \"hold\"",
                        [](Driver& driver, const Words&) { Finger::Release(driver, Input::PointerPosition()); });

const Command s_back("back", "Presses the back key", [](Driver& driver, const Words&) { Finger::PressBack(driver); });

const Command s_key("key NAME", "Presses a key of a keyboard, such as Space, K, Ctrl+A or Shift+Left",
                    [](Driver& driver, const Words& words) {
                        std::string name = words.Joined();
                        bool shift = false;
                        bool control = false;
                        // Strips one modifier a pass until none is found, so their order does not
                        // matter: "Ctrl+Shift+A" sets control, then shift, and leaves "A".
                        for (bool found = true; found;) {
                            found = false;
                            if (name.starts_with("Shift+")) {
                                shift = found = true;
                                name.erase(0, 6);
                            } else if (name.starts_with("Ctrl+")) {
                                control = found = true;
                                name.erase(0, 5);
                            }
                        }
                        const InputKey key = Input::KeyNamed(name);
                        // Quotes the words as written, since `name` has lost its modifiers by now.
                        if (key == InputKey::None) throw DriveFailure("There is no key named {0}", words.Joined());
                        Finger::PressKey(driver, key, shift, control);
                    });

const Command s_holdKey("hold-key NAME FRAMES", "Holds a key down for so many frames, and lets it go",
                        [](Driver& driver, const Words& words) {
                            const InputKey key = Input::KeyNamed(words[0]);
                            if (key == InputKey::None) throw DriveFailure("There is no key named {0}", words[0]);
                            Input::Post(InputEvent::KeyDown(key));
                            driver.RunFrames(words.Integer(1));
                            Input::Post(InputEvent::KeyUp(key));
                            // One more frame, so that the game runs with the key let go before the
                            // next command.
                            driver.RunFrames(1);
                        });

const Command s_type("type TEXT", "Types into the field that has the keyboard", [](Driver& driver, const Words& words) {
    Input::Post(InputEvent::Text(words.Joined()));
    driver.RunFrames(1);
});

const Command s_monkey("monkey N", "Makes that many random taps, drags and back keys, and prints where they led",
                       LetMonkeyPlay);

} // namespace
