#include "programs/slingcart-assets/AssetPipeline.h"

#include "backend/config/DefaultAppConfig.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Engine.h"
#include "programs/slingcart-assets/BuildStep.h"
#include "programs/slingcart-assets/checks/AssetCheck.h"

#include <filesystem>

#include <fmt/core.h>

namespace {

// The build's own notes lie beside the output, so that they are neither shipped nor served.
std::string NotePath(const AssetFolders& folders, std::string_view name) {
    const std::filesystem::path output = std::filesystem::weakly_canonical(Files::Join(folders.output, "."));
    return fmt::format("{}-notes/{}", Files::FolderOf(Files::Join(output.string(), "")), name);
}

std::map<std::string, std::string> ReadDigests(const std::string& path) {
    std::map<std::string, std::string> digests;
    const Json written = Json::TryParse(Files::TryRead(path).value_or("")).value_or(Json());
    for (const auto& [file, digest] : written.Members()) {
        digests[file] = digest.AsString();
    }
    return digests;
}

// Makes the folder hold the files, and drops those that an earlier build wrote and this one does not.
void WriteFolder(const std::string& folder, const AssetBuild::FileMap& files, const std::string& digestsPath) {
    std::map<std::string, std::string> previous = ReadDigests(digestsPath);
    // A run that is interrupted from here on must not leave digests that the files no longer have.
    Files::Delete(digestsPath);
    Files::CreateFolder(folder);

    Json digests = Json::Object();
    for (const auto& [file, content] : files) {
        const std::string path = Files::Join(folder, file);
        if (previous[file] != content.Digest() || !Files::Exists(path)) {
            Files::WriteAtomically(path, content.Bytes());
        }
        previous.erase(file);
        digests.Members().emplace_back(file, content.Digest());
    }
    for (const auto& [file, digest] : previous) {
        Files::Delete(Files::Join(folder, file));
    }
    Files::WriteAtomically(digestsPath, digests.Dump());
}

// Changes whenever a source file or the code does: the check depends on the game's types.
std::string Fingerprint(const AssetFolders& folders) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string listing = fmt::format("{} {}\n", folders.served, Files::ModifiedTime(program));
    for (const std::string& folder : {folders.source, Files::Join(Files::FolderOf(program), "../lib")}) {
        for (const std::string& file : Files::ListRecursively(folder)) {
            std::error_code beingRelinked;
            const auto written = std::filesystem::last_write_time(Files::Join(folder, file), beingRelinked);
            listing += fmt::format("{} {}\n", file, written.time_since_epoch().count());
        }
    }
    return Crypto::Md5Hex(listing);
}

// The server's configuration is the one that the game ships with. It is made last, from the built and checked assets.
void ServeAppConfig(const AssetFolders& folders) {
    const Engine engine;
    AssetStore::Current().SetShippedFolder(folders.output);
    if (const Ref<DefaultAppConfig> config = AssetLibrary::Find<DefaultAppConfig>("DefaultAppConfig")) {
        Files::WriteAtomically(Files::Join(folders.served, "server/appConfig.json"),
                               config->BuildBundledAppConfig().Dump(2));
    }
}

} // namespace

void AssetPipeline::Build(const AssetFolders& folders, Faults& faults) {
    if (!Files::FolderExists(folders.source)) {
        faults.Add(folders.source, "there is no such folder");
        return;
    }
    const BuildCache cache(folders.cache);
    AssetBuild build(folders.source, cache, faults);
    BuildStep::RunAll(build);
    if (faults.IsEmpty()) {
        WriteFolder(folders.output, build.ShippedFiles(), NotePath(folders, "shipped.json"));
        WriteFolder(folders.served, build.ServedFiles(), NotePath(folders, "served.json"));
        cache.Prune();
    }
}

void AssetPipeline::Update(const AssetFolders& folders, Faults& faults) {
    const std::string fingerprint = Fingerprint(folders);
    const std::string notePath = NotePath(folders, "fingerprint");
    if (Files::TryRead(notePath) == fingerprint && Files::FolderExists(folders.output) &&
        Files::FolderExists(folders.served)) {
        return;
    }
    Files::Delete(notePath);
    Build(folders, faults);
    if (faults.IsEmpty()) {
        AssetCheck::Run(folders, faults);
    }
    if (faults.IsEmpty()) {
        ServeAppConfig(folders);
        Files::WriteAtomically(notePath, fingerprint);
    }
}
