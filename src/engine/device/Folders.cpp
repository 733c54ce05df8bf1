#include "engine/device/Folders.h"

#include <cstdlib>

#include "engine/base/Files.h"
#include "engine/base/PerRun.h"

namespace {

// A setting of the program and not of a run: it is what a restarted run finds its save by.
std::string s_namedFolder;
PerRun<TemporaryFolder> s_temporaryFolder;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string Made(std::string folder) {
    Files::CreateFolder(folder);
    return folder;
}

} // namespace

std::string Folders::Persistent() {
    return s_namedFolder.empty() ? s_temporaryFolder->Path() : Made(s_namedFolder);
}

std::string Folders::Cache() {
    return Made(Files::Join(Persistent(), "cache"));
}

void Folders::SetPersistent(std::string folder) {
    s_namedFolder = std::move(folder);
}

std::string Folders::UserDataFolder(const std::string& appName) {
    const std::string base = Environment("XDG_DATA_HOME");
    return Files::Join(base.empty() ? Files::Join(Environment("HOME"), ".local/share") : base, appName);
}
