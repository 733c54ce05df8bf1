// Passes on the files that need no conversion. JSON loses its comments on the way.
#include "engine/assets/AssetError.h"
#include "engine/base/Files.h"
#include "programs/slingcart-assets/BuildStep.h"

namespace {

std::string BytesOf(const SourceFile& source) {
    return source.path.ends_with(".json") ? source.ReadJson().Dump() : source.Read();
}

// The rest of the file's path after a folder of that name; empty when it lies in none.
std::string PathBelow(const SourceFile& source, const std::string& folder) {
    const std::string marker = "/" + folder + "/";
    const std::string path = "/" + source.relativePath;
    const size_t position = path.find(marker);
    return position == std::string::npos ? "" : path.substr(position + marker.size());
}

std::string KindOf(const SourceFile& source) {
    const std::string extension = Files::ExtensionOf(source.path);
    const std::string innerExtension = Files::ExtensionOf(Files::StemOf(source.path));
    if (extension == ".json" && !innerExtension.empty()) {
        return innerExtension.substr(1);
    }
    if (extension == ".json" || extension == ".txt" || extension == ".xml") {
        return "text";
    }
    if (extension == ".glsl") {
        return "glsl";
    }
    throw AssetError("no build step takes this kind of file");
}

// A folder named "server" holds the server's own data, "served" what it hands out, and "shipped" plain files that ship.
void Copy(AssetBuild& build, const SourceFile& source) {
    if (const std::string path = PathBelow(source, "server"); !path.empty()) {
        build.AddServedFile("server/" + path, BytesOf(source));
        return;
    }
    const std::string shippedPath = PathBelow(source, "shipped");
    const bool isServed = !PathBelow(source, "served").empty();
    if (!shippedPath.empty()) {
        build.AddShippedFile(shippedPath, BytesOf(source));
    }
    if (isServed) {
        build.AddServedFile(Files::NameOf(source.path), BytesOf(source));
    }
    if (shippedPath.empty() && !isServed) {
        build.AddAsset(source, KindOf(source), source.name, BytesOf(source));
    }
}

void CopyTheRest(AssetBuild& build) {
    build.ForEach(build.Take(""), [&build](const SourceFile& source) { Copy(build, source); });
}

const BuildStep step("copy", CopyTheRest, BuildStep::Stage::CopyTheRest);

} // namespace
