// Films each *.video.json with the built sprites. Its name makes it run after their step.
#include "engine/assets/AssetError.h"
#include "programs/slingcart-assets/BuildStep.h"
#include "programs/slingcart-assets/video/Film.h"
#include "programs/slingcart-assets/video/VideoEncoder.h"

namespace {

// Throws when the asset has not been built, so the sprites and pages that a video names must
// already be among the build's assets. The reference points into the build's own entry and is good
// only while that entry stands.
const Content& Built(const AssetBuild& build, const std::string& kind, const std::string& name) {
    const auto asset = build.BuiltAssets().find({kind, name});
    if (asset == build.BuiltAssets().end()) throw AssetError("there is no " + kind + " \"" + name + "\"");
    return asset->second.content;
}

Json LayoutOf(const AssetBuild& build, const std::string& sprite) {
    return Json::Parse(Built(build, "sprite", sprite).Bytes());
}

const Content& PageOf(const AssetBuild& build, const Json& layout) {
    return Built(build, "image", layout["texture"].AsString());
}

// Every layer gets its own copy of its page's PNG, so two layers on one page decode it twice. The
// painter borrows the film by reference, which holds because the encoder calls it only before
// returning.
std::string Encode(const AssetBuild& build, const Json& json) {
    const Film film(json, [&](const std::string& sprite) {
        const Json layout = LayoutOf(build, sprite);
        return Film::Art{layout, PageOf(build, layout).Bytes()};
    });
    return VideoEncoder::Encode(film.Size(), film.FramesPerSecond(), film.FrameCount(),
                                [&](int frame, std::span<uint32_t> pixels) { film.Paint(frame, pixels); });
}

void BuildVideo(AssetBuild& build, const SourceFile& source) {
    const Json json = source.ReadJson();
    // The key takes in all the data that the film is made from: the video's JSON, then each
    // layer's record and the digest of its page. A change to the painting or encoding code alone
    // leaves the key as it was, unless this prefix changes too.
    std::string key = "video 3 " + json.Dump();
    for (const Json& layer : json["layers"].Items()) {
        const Json layout = LayoutOf(build, layer.At("sprite").AsString());
        key += layout.Dump() + PageOf(build, layout).Digest();
    }
    build.AddAsset(source, "video", source.name, build.Cached(key, [&] { return Encode(build, json); }));
}

// One after the other, since each reads the list of assets that the others add to.
void BuildVideos(AssetBuild& build) {
    for (const SourceFile* source : build.Take(".video.json")) {
        build.GetFaults().Catch(source->path, [&] { BuildVideo(build, *source); });
    }
}

const BuildStep step("videos", BuildVideos);

} // namespace
