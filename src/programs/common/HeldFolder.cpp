#include "programs/common/HeldFolder.h"

#include <map>

#include <fmt/format.h>

#include "engine/device/DesktopDevice.h"

namespace {

// Told before the game's own texts are loaded, and so kept here, in the languages that the game speaks.
const std::map<std::string, std::string> InUseTexts{
    {"en",
     "Slingcart is already running with the progress kept in {}. Play on in that window, or close it and start "
     "again."},
    {"de",
     "Slingcart läuft bereits mit dem Spielstand in {}. Spiele in jenem Fenster weiter oder schließe es und "
     "starte neu."},
    {"ru", "Slingcart уже запущен с прогрессом из {}. Играйте в том окне или закройте его и запустите игру снова."},
    {"ar", "Slingcart يعمل بالفعل بالتقدم المحفوظ في {}. تابع اللعب في تلك النافذة، أو أغلقها وابدأ من جديد."},
};

} // namespace

std::unique_ptr<FolderLock> HoldDataFolder(const std::string& folder) {
    std::unique_ptr<FolderLock> lock;
    try {
        lock = FolderLock::Take(folder);
    } catch (const FolderLock::Unheld& error) {
        // A folder that cannot be held at all is played in all the same, as it was before.
        fmt::print(stderr, "{}\n", error.what());
        return std::make_unique<FolderLock>(-1, -1);
    }
    if (!lock) {
        const auto text = InUseTexts.find(DesktopDevice::HostLanguage());
        fmt::print(stderr, "{}\n",
                   fmt::format(fmt::runtime(text == InUseTexts.end() ? InUseTexts.at("en") : text->second), folder));
    } else if (!lock->LockFileProblem().empty()) {
        // The folder is held all the same.
        fmt::print(stderr, "{}\n", lock->LockFileProblem());
    }
    return lock;
}
