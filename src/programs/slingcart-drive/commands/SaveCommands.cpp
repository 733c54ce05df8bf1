/*
 * Damages the player's save between two runs of the game, so that a script can see how the next
 * start copes with it. The command reads the save's path and user from the running game, then
 * passes Driver::Restart a callback that spoils the file, and on request the kept copy beside it.
 */
#include "backend/save/SaveFile.h"
#include "backend/save/UserPrefs.h"
#include "engine/base/Files.h"
#include "engine/inject/Container.h"
#include "programs/slingcart-drive/Command.h"

namespace {

// What a worn disk, a cut-off copy or a hand that meant well leaves of a save.
void Spoil(const std::string& how, const std::string& path, const std::string& userId) {
    std::string bytes = Files::Read(path);
    if (how == "truncate") {
        // The half is rounded down: 101 bytes leave 50.
        Files::Write(path, bytes.substr(0, bytes.size() / 2));
    } else if (how == "flip") {
        // Changes the bytes at 2, 9, 16 and so on and keeps the length; a file of two bytes or
        // fewer stays as it was.
        for (std::size_t at = 2; at < bytes.size(); at += 7) {
            bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
        }
        Files::Write(path, bytes);
    } else if (how == "json") {
        // Goes through SaveFile with the user's id, not through Files::Write, so that only the
        // text inside is broken; it stops in the middle of a string.
        SaveFile(path, userId).WriteAllText(R"({"LastVersion": "1.0.)");
    } else if (how == "folder") {
        // The file has to go first, because a folder cannot take the name of an existing file.
        Files::Delete(path);
        Files::CreateFolder(Files::Join(path, "in-the-way"));
    } else {
        throw DriveFailure("\"{0}\" is not one of truncate, flip, json and folder", how);
    }
}

const Command s_spoilSave("spoil-save truncate|flip|json|folder [with-copy]",
                          "Restarts with the save cut in half, its bytes flipped, text that is no JSON in it, or a "
                          "folder in its place; with-copy, the last good copy kept beside it is cut in half too",
                          [](Driver& driver, const Words& words) {
                              const Ref<UserPrefs> prefs = Container::Global().Resolve<UserPrefs>();
                              const std::string path = prefs->PrefsFilePath();
                              const std::string userId = prefs->CurrentUserId();
                              const bool withCopy = words.size() > 1 && words[1] == "with-copy";
                              // Checked before the restart, so that a mistyped word does not end
                              // the running game.
                              if (words.size() > 1 && !withCopy)
                                  throw DriveFailure("\"{0}\" is not with-copy", words[1]);
                              driver.Restart(Driver::Ending::Quit, [&] {
                                  Spoil(words[0], path, userId);
                                  const std::string kept = SaveFile(path, userId).KeptPath();
                                  // The copy is always cut in half, whichever way the save itself
                                  // was spoiled, and is passed over if there is none.
                                  if (withCopy && Files::Exists(kept)) Spoil("truncate", kept, userId);
                              });
                          });

} // namespace
