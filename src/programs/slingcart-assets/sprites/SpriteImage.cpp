/*
 * Renders a sprite's markup to pixels, cuts away what is not needed and works out the layout. The
 * area drawn is the authored box or, without one, a measured area with room to spare; in that case
 * the trimmed content becomes the frame. Render joins the layout and the packed pixels into one
 * string, which is what the cache keeps. The constructor takes that string apart again, whether it
 * was just made or found under the key from KeyOf, so both must agree on its form.
 */
#include "programs/slingcart-assets/sprites/SpriteImage.h"

#include "engine/assets/AssetError.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <fmt/core.h>

namespace {

constexpr double DefaultPixelsPerUnit = 80;
// Clear pixels kept around a shape, so that its edge stays smooth when it is turned.
constexpr int SmoothingMargin = 1;
// Room for what measuring misses, in art pixels.
constexpr int MeasuringMargin = 8;
// Measuring leaves out what filters add, such as a blur, so a drawing that has one gets more room.
// What reaches even further is cut off.
constexpr int FilterMargin = 64;

// A rectangle in the drawing's coordinates, with y down.
struct Area {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// The pixels of an area of the drawing.
struct Picture {
    Area area;
    Raster raster;

    // Each axis has its own ratio, because Draw rounds the pixel counts up: an area 10.5 wide
    // drawn in 11 pixels has pixels 10.5 / 11 wide.
    Area AreaOf(const PixelBox& box) const {
        const double across = area.width / raster.Bounds().width;
        const double down = area.height / raster.Bounds().height;
        return {area.x + box.x * across, area.y + box.y * down, box.width * across, box.height * down};
    }
};

// Empty when the setting is not given.
std::vector<double> Numbers(const SpriteDrawing& drawing, const std::string& key,
                            std::initializer_list<size_t> counts) {
    std::string text = drawing.Setting(key);
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream stream(text);
    std::vector<double> numbers;
    for (double number = 0; stream >> number;) {
        numbers.push_back(number);
    }
    // Reading must have stopped at the end of the text, which "8px" fails, and the count must be
    // an allowed one. A setting of blanks alone has no numbers and is refused too.
    if (!text.empty() && (!stream.eof() || std::find(counts.begin(), counts.end(), numbers.size()) == counts.end())) {
        throw AssetError(fmt::format("data-{} cannot be \"{}\"", key, text));
    }
    return numbers;
}

double Number(const SpriteDrawing& drawing, const std::string& key, double fallback) {
    const std::vector<double> numbers = Numbers(drawing, key, {1});
    return numbers.empty() ? fallback : numbers[0];
}

std::optional<Area> AuthoredBox(const SpriteDrawing& drawing) {
    const std::vector<double> box = Numbers(drawing, "box", {2, 4});
    if (box.empty()) {
        return std::nullopt;
    }
    // Two numbers are a size centred on the origin: "40 20" gives x -20 and y -10.
    return box.size() == 2 ? Area{-box[0] / 2, -box[1] / 2, box[0], box[1]} : Area{box[0], box[1], box[2], box[3]};
}

std::string Document(const SpriteDrawing& drawing, std::string_view attributes) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, drawing.markup);
}

Area MeasuredArea(const SpriteDrawing& drawing) {
    const bool hasFilter = drawing.markup.find("<filter") != std::string::npos;
    // Without a viewBox one unit is one pixel, so the result is in art pixels. Visible overflow
    // lets shapes outside the tiny viewport count.
    const PixelBox box = Raster::Measure(Document(drawing, R"(width="1" height="1" overflow="visible")"))
                             .Expanded(hasFilter ? FilterMargin : MeasuringMargin);
    return {static_cast<double>(box.x), static_cast<double>(box.y), static_cast<double>(box.width),
            static_cast<double>(box.height)};
}

Picture Draw(const SpriteDrawing& drawing, const Area& area) {
    const double scale = Number(drawing, "scale", 1);
    // Rounded up, so 10.5 at a scale of 1.5 takes 16 pixels; preserveAspectRatio="none" then
    // stretches the area to fill them exactly.
    const double width = std::ceil(area.width * scale);
    const double height = std::ceil(area.height * scale);
    // Tested as doubles, before the casts to int and before a raster of that size is made.
    if (std::min(width, height) < 1 || std::max(width, height) > SpriteImage::MaxSide) {
        throw AssetError(fmt::format("it would be {} x {} pixels, and a side must be from 1 to {}; see data-scale",
                                     width, height, SpriteImage::MaxSide));
    }
    const std::string attributes =
        fmt::format(R"(width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")", width, height, area.x,
                    area.y, area.width, area.height);
    return {area, Raster::Draw(Document(drawing, attributes), static_cast<int>(width), static_cast<int>(height))};
}

// Sliced sprites and textures are stretched or repeated up to their very edge, so they are not trimmed or padded.
PixelBox PixelsToKeep(const SpriteDrawing& drawing, const Raster& raster, bool hasBox) {
    const bool fillsItsFrame = drawing.IsTexture() || !drawing.Setting("slice").empty();
    if (hasBox && fillsItsFrame) {
        return raster.Bounds();
    }
    const std::optional<PixelBox> visible = raster.VisibleBounds();
    if (!visible && !hasBox) {
        throw AssetError("it draws nothing");
    }
    // An empty drawing with a box keeps a token pixel. Otherwise a shape at 4, 4 of 10 x 10 grows
    // to 12 x 12 at 3, 3, and the intersection drops any margin that would lie outside the
    // picture.
    return visible.value_or(PixelBox{0, 0, 1, 1})
        .Expanded(fillsItsFrame ? 0 : SmoothingMargin)
        .Intersection(raster.Bounds());
}

std::vector<double> PivotOf(const SpriteDrawing& drawing, const Area& frame) {
    // Must come before Numbers, which would refuse the word.
    if (drawing.Setting("pivot") == "center") {
        return {frame.x + frame.width / 2, frame.y + frame.height / 2};
    }
    const std::vector<double> pivot = Numbers(drawing, "pivot", {2});
    return pivot.empty() ? std::vector<double>{0, 0} : pivot;
}

// Authored as one inset, as across and down, or as left, top, right and bottom; stored as left, bottom, right and top.
Json BorderOf(const SpriteDrawing& drawing, const Area& frame) {
    const std::vector<double> insets = Numbers(drawing, "slice", {1, 2, 4});
    // The remainder repeats short lists: with "4 6", sides 0 and 2 get 4, and sides 1 and 3 get 6.
    const auto inset = [&insets](size_t side) { return insets.empty() ? 0 : insets[side % insets.size()]; };
    if (inset(0) + inset(2) > frame.width || inset(1) + inset(3) > frame.height) {
        throw AssetError(fmt::format("data-slice does not fit its size of {} x {}", frame.width, frame.height));
    }
    return Json::Array({inset(0), inset(3), inset(2), inset(1)});
}

Json LayoutOf(const SpriteDrawing& drawing, const Area& frame, const Area& content) {
    const std::vector<double> pivot = PivotOf(drawing, frame);
    // Turns y around. With a frame from y -10 to 10, content at y -4 that is 6 high starts 10 + 4
    // - 6 = 8 above the bottom, and a pivot at 0 becomes 0.5.
    const double bottom = frame.y + frame.height;
    return Json::Object({
        {"size", Json::Array({frame.width, frame.height})},
        {"content",
         Json::Array({content.x - frame.x, bottom - content.y - content.height, content.width, content.height})},
        {"pivot", Json::Array({(pivot[0] - frame.x) / frame.width, (bottom - pivot[1]) / frame.height})},
        {"drawnAt", Json::Array({pivot[0], -pivot[1]})},
        {"border", BorderOf(drawing, frame)},
        {"pixelsPerUnit", Number(drawing, "ppu", DefaultPixelsPerUnit)},
    });
}

// One line of JSON, then the packed pixels.
std::string Render(const SpriteDrawing& drawing) {
    const std::optional<Area> box = AuthoredBox(drawing);
    const Picture picture = Draw(drawing, box ? *box : MeasuredArea(drawing));
    const PixelBox kept = PixelsToKeep(drawing, picture.raster, box.has_value());
    const Area content = picture.AreaOf(kept);
    // The header must stay on one line, as the constructor splits at the first line break. Later
    // breaks belong to the pixels.
    const Json header = Json::Array({kept.width, kept.height, LayoutOf(drawing, box.value_or(content), content)});
    return header.Dump() + '\n' + picture.raster.Cut(kept).Pack();
}

} // namespace

SpriteImage::SpriteImage(const AssetBuild& build, const SpriteDrawing& drawing) {
    const std::string bytes = build.Cached(KeyOf(drawing), [&drawing] { return Render(drawing); }).Bytes();
    const size_t lineEnd = bytes.find('\n');
    const Json header = Json::Parse(std::string_view(bytes).substr(0, lineEnd));
    m_width = header[0].AsInt();
    m_height = header[1].AsInt();
    m_layout = header[2];
    m_packed = bytes.substr(lineEnd + 1);
}

// The first line is part of each key, so change it whenever Render would give other bytes for the
// same drawing; otherwise old cache entries are still used. The settings come from a sorted map,
// so their order in the sheet does not matter.
std::string SpriteImage::KeyOf(const SpriteDrawing& drawing) {
    std::string key = "sprite 2\n";
    for (const auto& [name, value] : drawing.settings) {
        key += fmt::format("{}={}\n", name, value);
    }
    return key + drawing.markup;
}

bool SpriteImage::HasClearEdge(const SpriteDrawing& drawing, const Json& layout) {
    if (drawing.IsTexture() || !drawing.Setting("slice").empty()) return false;
    if (!AuthoredBox(drawing)) return true;
    const double width = layout["size"][0].AsDouble();
    const double height = layout["size"][1].AsDouble();
    const Json& content = layout["content"];
    const double x = content[0].AsDouble();
    const double y = content[1].AsDouble();
    // Content that touches the frame counts as not clear, since PixelsToKeep may have clipped its
    // margin there. A shape one pixel from the left edge has content at x 0 and is already
    // refused.
    return x > 0 && y > 0 && x + content[2].AsDouble() < width && y + content[3].AsDouble() < height;
}
