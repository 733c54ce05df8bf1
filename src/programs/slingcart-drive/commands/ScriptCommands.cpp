/*
 * Holds the commands that steer a script and those that reach into the game's described fields and
 * methods. repeat and fails run another command through Command::Run, so they can be nested. The
 * field commands all go through Inspector, by a name of the form TYPE.FIELD. A command that is not
 * met throws DriveFailure, which fails turns into success, and expect-output checks what the
 * command before it printed.
 */
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "programs/slingcart-drive/Command.h"
#include "programs/slingcart-drive/Inspector.h"

namespace {

// Every occurrence splits the text once more, so there is one piece more than there are
// occurrences: a,b,c split at the comma gives three pieces, hence 2.
int CountIn(const std::string& text, const std::string& part) {
    return static_cast<int>(Strings::Split(text, part).size()) - 1;
}

const Command s_help("help", "Lists the commands", [](Driver& driver, const Words&) { driver.Print(Command::Help()); });

const Command s_repeat("repeat N COMMAND", "Runs the command that many times", [](Driver& driver, const Words& words) {
    // Zero or a negative number runs nothing. A failure in one round passes through and ends the
    // remaining ones.
    for (int round = 0; round < words.Integer(0); ++round) {
        Command::Run(driver, words.From(1));
    }
});

const Command s_fails("fails COMMAND", "Runs a command that has to fail", [](Driver& driver, const Words& words) {
    try {
        // Only a DriveFailure counts as the expected failure; any other exception passes on.
        Command::Run(driver, words);
    } catch (const DriveFailure& failure) {
        // The message is printed so that expect-output can check that the command failed for the
        // right reason.
        return driver.Print(failure.what());
    }
    // Has to stay outside the try block, or the handler above would catch it and report success.
    throw DriveFailure("It succeeded");
});

const Command s_allowError("allow-error TEXT", "From here on, an engine error that holds the text is no failure",
                           [](Driver& driver, const Words& words) { driver.AllowError(words.Joined()); });

const Command s_print("print TYPE.FIELD", "Prints a described field of a service or live component",
                      [](Driver& driver, const Words& words) { driver.Print(Inspector::Read(words[0]).Dump()); });

const Command s_expect("expect TYPE.FIELD VALUE", "Fails unless it has that value, which may start with <, > or !",
                       [](Driver&, const Words& words) {
                           // The value goes on with its leading <, > or ! still in place, since
                           // Inspector::Matches deals with them. wait-until uses the same match
                           // and so takes them too.
                           if (Inspector::Matches(words[0], words[1])) return;
                           throw DriveFailure("It is {0}", Inspector::Read(words[0]).Dump());
                       });

const Command s_waitUntil("wait-until TYPE.FIELD VALUE", "Runs until it has that value",
                          [](Driver& driver, const Words& words) {
                              if (driver.TryRunUntil([&] { return Inspector::Matches(words[0], words[1]); },
                                                     Driver::PatienceSeconds))
                                  return;
                              // Reads the field again after the wait, to tell the value it ended
                              // on.
                              throw DriveFailure("It is still {0}", Inspector::Read(words[0]).Dump());
                          });

const Command s_set("set TYPE.FIELD VALUE", "Changes a described field",
                    [](Driver&, const Words& words) { Inspector::Write(words[0], words[1]); });

// All words after the method's name form one argument, so it may contain several words.
const Command s_call("call TYPE.METHOD [ARGUMENT]", "Calls a described method",
                     [](Driver&, const Words& words) { Inspector::Call(words[0], words.From(1).Joined()); });

const Command s_expectOutput("expect-output TEXT [TIMES]",
                             "Fails unless what was last printed holds the text (that often)",
                             [](Driver& driver, const Words& words) {
                                 const int count = CountIn(driver.LastOutput(), words[0]);
                                 // With TIMES the count has to be exact, and 0 demands that the
                                 // text is absent; without it, one occurrence is enough.
                                 if (words.size() > 1 ? count == words.Integer(1) : count > 0) return;
                                 throw DriveFailure("It was printed {0} times", count);
                             });

} // namespace
