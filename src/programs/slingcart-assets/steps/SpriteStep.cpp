// Turns the SVG sheets into textures, the sprites that lie on them, and the atlases that list those.
#include "engine/assets/AssetError.h"
#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/render/Texture.h"
#include "programs/slingcart-assets/BuildStep.h"
#include "programs/slingcart-assets/sprites/AtlasPacker.h"
#include "programs/slingcart-assets/sprites/SheetLibrary.h"
#include "programs/slingcart-assets/sprites/SpriteImage.h"

#include <fmt/core.h>

namespace {

// Around each sprite, filled with copies of its edge pixels.
constexpr int AtlasPadding = 4;
// An opaque box narrower than this leaves little to spare once filtering has blurred its edges.
constexpr int MinOpaqueBoxSide = 32;

// Sprites that share pages. A texture is a group of its own, with no padding.
struct Group {
    std::string name;
    bool isTexture = false;
    std::vector<const SpriteDrawing*> drawings;
    std::vector<std::string> digests;

    int Padding() const { return isTexture ? 0 : AtlasPadding; }

    // Of folders that share an atlas, the first one with labels gives it its packaging.
    const SourceFile& Source() const {
        for (const SpriteDrawing* drawing : drawings) {
            if (!drawing->source->packaging.labels.empty()) return *drawing->source;
        }
        return *drawings.front()->source;
    }
};

std::string FirstTwoFolders(const SourceFile& source) {
    std::string folders = Files::FolderOf(source.relativePath);
    if (const size_t slash = folders.find('/'); slash != std::string::npos) {
        folders[slash] = '-';
    }
    return folders.empty() ? "main" : folders.substr(0, folders.find('/'));
}

// An atlas never spans bundles.
std::string AtlasNameOf(const SpriteDrawing& drawing) {
    const Packaging& packaging = drawing.source->packaging;
    const std::string chosen = drawing.Setting("atlas").empty() ? packaging.atlas : drawing.Setting("atlas");
    if (!packaging.bundle.empty()) {
        return chosen.empty() ? packaging.bundle : packaging.bundle + "-" + chosen;
    }
    return chosen.empty() ? FirstTwoFolders(*drawing.source) : chosen;
}

std::vector<Group> GroupsOf(const std::vector<SpriteDrawing>& drawings) {
    std::vector<Group> groups;
    std::map<std::string, size_t> atlases;
    for (const SpriteDrawing& drawing : drawings) {
        if (drawing.IsTexture()) {
            groups.push_back({drawing.name, true, {&drawing}});
            continue;
        }
        const auto [atlas, isNew] = atlases.try_emplace(AtlasNameOf(drawing), groups.size());
        if (isNew) {
            groups.push_back({atlas->first});
        }
        groups[atlas->second].drawings.push_back(&drawing);
    }
    return groups;
}

std::vector<std::optional<SpriteImage>> ImagesOf(AssetBuild& build, const Group& group) {
    std::vector<std::optional<SpriteImage>> images(group.drawings.size());
    AssetBuild::InParallel(images.size(), [&](size_t index) {
        const SpriteDrawing& drawing = *group.drawings[index];
        try {
            images[index].emplace(build, drawing);
        } catch (const AssetError& error) {
            build.GetFaults().Add(drawing.source->path, fmt::format("{}: {}", drawing.name, error.what()));
        }
    });
    if (std::find(images.begin(), images.end(), std::nullopt) != images.end()) {
        throw AssetError(fmt::format("\"{}\" is not packed, for the faults of its sprites", group.name));
    }
    return images;
}

bool HasSmallPages(const Group& group) {
    return !group.isTexture && group.Source().packaging.smallPages;
}

// Sprites with the same key share pages of their own: those that say which with `data-page`, and on small pages the
// others of each sheet. Empty for the atlas's shared pages.
std::string PageKeyOf(const Group& group, const SpriteDrawing& drawing) {
    if (const std::string page = drawing.Setting("page"); !page.empty()) return "page " + page;
    return HasSmallPages(group) ? "sheet " + drawing.source->path : "";
}

// Placements give the index of the drawing in the group.
std::vector<AtlasPacker::Page> PagesOf(const Group& group, const std::vector<PixelBox>& boxes) {
    // In the order in which they come.
    std::vector<std::vector<size_t>> sharings;
    std::map<std::string, size_t> sharingOf;
    for (size_t index = 0; index < group.drawings.size(); ++index) {
        const auto [sharing, isNew] = sharingOf.try_emplace(PageKeyOf(group, *group.drawings[index]), sharings.size());
        if (isNew) sharings.emplace_back();
        sharings[sharing->second].push_back(index);
    }
    if (sharings.size() == 1 && !HasSmallPages(group)) return AtlasPacker::Pack(boxes);
    const int width = HasSmallPages(group) ? AtlasPacker::SmallPageSide : AtlasPacker::PageWidth;
    const int height = HasSmallPages(group) ? AtlasPacker::SmallPageSide : AtlasPacker::PageHeight;
    std::vector<AtlasPacker::Page> pages;
    for (const std::vector<size_t>& sharing : sharings) {
        std::vector<PixelBox> sharedBoxes;
        for (const size_t index : sharing) {
            sharedBoxes.push_back(boxes[index]);
        }
        for (AtlasPacker::Page& page : AtlasPacker::Pack(sharedBoxes, width, height)) {
            for (AtlasPacker::Placement& placement : page.placements) {
                placement.index = sharing[placement.index];
            }
            pages.push_back(std::move(page));
        }
    }
    return pages;
}

// The group's pages, each with its size and its sprites: which drawing, where it lies, and its layout.
Json Arrange(AssetBuild& build, const Group& group) {
    const std::vector<std::optional<SpriteImage>> images = ImagesOf(build, group);
    std::vector<PixelBox> boxes;
    for (const std::optional<SpriteImage>& image : images) {
        boxes.push_back(PixelBox{0, 0, image->Width(), image->Height()}.Expanded(group.Padding()));
    }
    Json pages = Json::Array();
    for (const AtlasPacker::Page& page : PagesOf(group, boxes)) {
        Json sprites = Json::Array();
        for (const auto& [index, box] : page.placements) {
            const PixelBox region = box.Expanded(-group.Padding());
            Json& sprite = sprites.Add(images[index]->Layout());
            sprite.Set("drawing", index).Set("region", Json::Array({region.x, region.y, region.width, region.height}));
        }
        const Json size =
            group.isTexture ? Json::Array({boxes[0].width, boxes[0].height}) : Json::Array({page.width, page.height});
        pages.Add(Json::Object({{"size", size}, {"sprites", std::move(sprites)}}));
    }
    return pages;
}

std::string PaintPage(const AssetBuild& build, const Group& group, const Json& page) {
    Raster raster(page["size"][0].AsInt(), page["size"][1].AsInt());
    for (const Json& sprite : page["sprites"].Items()) {
        const Raster pixels = SpriteImage(build, *group.drawings[sprite["drawing"].AsInt()]).Pixels();
        raster.Paste(pixels.Cut(pixels.Bounds().Expanded(group.Padding())),
                     sprite["region"][0].AsInt() - group.Padding(), sprite["region"][1].AsInt() - group.Padding());
    }
    return raster.EncodePng();
}

void AddPage(AssetBuild& build, const Group& group, const std::string& name, const Json& page) {
    std::string key = "page 2 " + page["size"].Dump();
    for (Json sprite : page["sprites"].Items()) {
        const int index = sprite["drawing"].AsInt();
        key += group.digests[index] + sprite["region"].Dump();
        sprite.Remove("drawing");
        if (SpriteImage::HasClearEdge(*group.drawings[index], sprite)) sprite.Set("clearEdge", true);
        // What lies behind a band that is opaque all across need not be painted.
        const Content opaqueRows = build.Cached("opaque rows 1 " + group.digests[index], [&] {
            return std::to_string(SpriteImage(build, *group.drawings[index]).Pixels().OpaqueRowsAtBottom());
        });
        if (opaqueRows.Bytes() != "0") sprite.Set("opaqueRows", std::stoi(opaqueRows.Bytes()));
        // Nor what lies wholly behind the largest opaque box within it, from the lower left of its region.
        const Json opaqueBox =
            Json::Parse(build
                            .Cached("opaque box 1 " + group.digests[index],
                                    [&] {
                                        const Raster pixels = SpriteImage(build, *group.drawings[index]).Pixels();
                                        const std::optional<PixelBox> box = pixels.LargestOpaqueBox();
                                        if (!box || std::min(box->width, box->height) < MinOpaqueBoxSide)
                                            return Json().Dump();
                                        return Json::Array({box->x, pixels.Bounds().height - box->y - box->height,
                                                            box->width, box->height})
                                            .Dump();
                                    })
                            .Bytes());
        if (!opaqueBox.IsNull()) sprite.Set("opaqueBox", opaqueBox);
        build.AddAsset(*group.drawings[index]->source, "sprite", group.drawings[index]->name,
                       sprite.Set("texture", name).Dump());
    }
    const Content picture = build.Cached(key, [&] { return PaintPage(build, group, page); });
    build.AddAsset(group.Source(), "image", name, picture);
    // Small screens take the pages at half size, which loads far quicker from pixels that are ready for the device.
    build.AddAsset(group.Source(), "halfsize", name,
                   build.Cached("half size 3 " + key, [&] { return Texture::HalfSizeLevels(picture.Bytes()); }));
    Json texture = Json::Object(
        {{"size", page["size"]}, {"repeat", group.isTexture}, {"atlas", group.isTexture ? "" : group.name}});
    // What lies under a fill of an opaque texture need not be painted.
    if (group.isTexture) {
        const Content opaque = build.Cached("opaque texture 1 " + group.digests[0], [&] {
            const Raster pixels = SpriteImage(build, *group.drawings[0]).Pixels();
            return pixels.OpaqueRowsAtBottom() == pixels.Bounds().height ? "1" : "0";
        });
        if (opaque.Bytes() == "1") texture.Set("opaque", true);
    }
    build.AddAsset(group.Source(), "texture", name, texture.Dump());
}

void AddGroup(AssetBuild& build, Group& group) {
    std::string key = HasSmallPages(group) ? "arrangement 2 by sheet " : "arrangement 2 ";
    Json names = Json::Array();
    for (const SpriteDrawing* drawing : group.drawings) {
        key += group.digests.emplace_back(Crypto::Md5Hex(SpriteImage::KeyOf(*drawing)));
        names.Add(drawing->name);
    }
    const Json pages = Json::Parse(build.Cached(key, [&] { return Arrange(build, group).Dump(); }).Bytes());
    AssetBuild::InParallel(pages.Size(), [&](size_t index) {
        const std::string name = group.isTexture ? group.name : fmt::format("{}.page{}", group.name, index + 1);
        AddPage(build, group, name, pages[index]);
    });
    if (!group.isTexture) {
        build.AddAsset(group.Source(), "atlas", group.name, Json::Object({{"sprites", names}}).Dump());
    }
}

void BuildSprites(AssetBuild& build) {
    const std::vector<SpriteDrawing> drawings = SheetLibrary::ReadDrawings(build);
    std::vector<Group> groups = GroupsOf(drawings);
    AssetBuild::InParallel(groups.size(), [&](size_t index) {
        build.GetFaults().Catch("sprites", [&] { AddGroup(build, groups[index]); });
    });
}

const BuildStep step("sprites", BuildSprites);

} // namespace
