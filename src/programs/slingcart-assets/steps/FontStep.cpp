// Copies the installed font files that *.fonts.json lists, as {"asset name": "path"}.
#include "engine/assets/AssetError.h"
#include "engine/base/Files.h"
#include "programs/slingcart-assets/BuildStep.h"

#include <fmt/core.h>

namespace {

// Turns each entry of a font list into a "fontfile" asset whose bytes come from the path it names.
Content InstalledFile(const std::string& path) {
    if (!Files::Exists(path)) {
        throw AssetError(fmt::format("{} is not installed; its package belongs in scripts/packages.txt", path));
    }
    // Path, size and modification time tell the file's state without reading it. The lambda holds
    // its own copy of the path, since it outlives this call.
    return {fmt::format("{} {} {}", path, Files::Size(path), Files::ModifiedTime(path)),
            [path] { return Files::Read(path); }};
}

void BuildFonts(AssetBuild& build) {
    build.ForEach(build.Take(".fonts.json"), [&build](const SourceFile& source) {
        const Json fonts = source.ReadJson();
        for (const auto& [name, path] : fonts.Members()) {
            build.AddAsset(source, "fontfile", name, InstalledFile(path.AsString()));
        }
    });
}

const BuildStep step("fonts", BuildFonts);

} // namespace
