/*
 * Defines the script commands that move time on or change the app's life: running frames or
 * seconds, pausing and resuming, skipping the clock, and restarting. The handlers hold no state of
 * their own and act through the driver, its engine or the global clock.
 */
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "programs/slingcart-drive/Command.h"

namespace {

const Command s_frames("frames N", "Runs that many frames",
                       [](Driver& driver, const Words& words) { driver.RunFrames(words.Integer(0)); });

const Command s_seconds("seconds S", "Runs that long",
                        [](Driver& driver, const Words& words) { driver.RunSeconds(words.Number(0)); });

// Focus goes first and the pause follows; "resume" undoes the two in the reverse order.
const Command s_pause("pause", "Sends the app to the background", [](Driver& driver, const Words&) {
    driver.GetEngine().SetFocused(false);
    driver.GetEngine().SetPaused(true);
});

const Command s_resume("resume [SECONDS]", "Brings the app back, that much later",
                       [](Driver& driver, const Words& words) {
                           // The clock jumps while the app is still paused, so the whole absence
                           // has passed by the time it comes back.
                           if (!words.empty()) Time::Skip(words.Number(0));
                           driver.GetEngine().SetPaused(false);
                           driver.GetEngine().SetFocused(true);
                           // Runs a frame at once, so the return has been processed before the
                           // script's next command.
                           driver.RunFrames(1);
                       });

const Command s_skip("skip SECONDS", "Moves the device's and the server's clock on without running a frame",
                     [](Driver&, const Words& words) { Time::Skip(words.Number(0)); });

const Command s_restart("restart", "Quits the game and starts it again",
                        [](Driver& driver, const Words&) { driver.Restart(Driver::Ending::Quit); });

const Command s_kill("kill", "Restarts without any save or quit hook",
                     [](Driver& driver, const Words&) { driver.Restart(Driver::Ending::Kill); });

} // namespace
