/*
 * Defines the script commands that change the world around the game: its server, connection,
 * device, language, account and device services. The handlers work through the Driver and its
 * host, or on the current DesktopDevice. Changing the device, the language or the sign-in network
 * restarts the game, while the connection, the service outcomes and the account name are set
 * without a restart here. Words with a fixed set of values go through Choose.
 */
#include <map>

#include "engine/device/DesktopDevice.h"
#include "programs/slingcart-drive/Command.h"

namespace {

// Looks the word up exactly, so "On" is not "on", and fails on a word outside the table instead of
// falling back to a default. Callers name Value themselves, as a braced table does not let it be
// deduced.
template <class Value>
Value Choose(const std::string& word, const std::map<std::string, Value>& choices) {
    const auto found = choices.find(word);
    if (found == choices.end()) throw DriveFailure("\"{0}\" is not one of the choices", word);
    return found->second;
}

const Command s_server("server COMMAND", "Steers the local server; \"server help\" lists how",
                       [](Driver& driver, const Words& words) { driver.Print(driver.ServerControl(words)); });

const Command s_network("network on|off", "Switches the device's connection", [](Driver& driver, const Words& words) {
    // The table is turned round because the host is told whether it is offline: "on" gives false.
    driver.Host().SetOffline(Choose<bool>(words[0], {{"on", false}, {"off", true}}));
});

const Command s_device("device NAME", "Restarts on another device, with its own saves; the first is \"game\"",
                       [](Driver& driver, const Words& words) {
                           // The switch is handed to Restart as a step of the restart, not made
                           // here beforehand.
                           driver.Restart(Driver::Ending::Quit, [&] { driver.Host().UseDevice(words[0]); });
                       });

const Command s_language("language CODE", "Restarts with the device set to that language, such as de",
                         [](Driver& driver, const Words& words) {
                             // Set before the restart, so that the game starts up with the new
                             // language.
                             driver.UseLanguage(words[0]);
                             driver.Restart(Driver::Ending::Quit);
                         });

const Command s_newPlayer("new-player",
                          "Restarts on a fresh device with the whole first launch, which is otherwise cut short",
                          [](Driver& driver, const Words&) { driver.RestartAsNewPlayer(); });

const Command s_deviceNetwork(
    "device-sign-in google|apple|none|computer",
    "Restarts with that account network on the device; a computer's has no account to sign in with",
    [](Driver& driver, const Words& words) {
        // "computer" names the same network as "google"; the second argument, false for it alone,
        // is what sets them apart.
        driver.Host().SetSignInNetwork(
            Choose<std::string>(words[0],
                                {{"google", "google"}, {"apple", "apple"}, {"none", ""}, {"computer", "google"}}),
            words[0] != "computer");
        driver.Restart(Driver::Ending::Quit);
    });

const Command s_deviceAnswers(
    "device-answers sign-in|purchase|ad|review|browser succeeded|failed|cancelled",
    "Sets how a service of the device ends; a browser that does not succeed opens no page",
    [](Driver&, const Words& words) {
        using enum DeviceService;
        using enum DeviceOutcome;
        // Both words are looked up before SetOutcome is called, so a misspelt one changes nothing.
        // Each call sets one service's outcome.
        DesktopDevice::Current().SetOutcome(
            Choose<DeviceService>(
                words[0],
                {{"sign-in", SignIn}, {"purchase", Purchase}, {"ad", Ad}, {"review", Review}, {"browser", Browser}}),
            Choose<DeviceOutcome>(words[1], {{"succeeded", Succeeded}, {"failed", Failed}, {"cancelled", Cancelled}}));
    });

const Command s_deviceAccount("device-account NAME", "Sets whose account a sign-in gives",
                              [](Driver&, const Words& words) { DesktopDevice::Current().SetAccountName(words[0]); });

} // namespace
