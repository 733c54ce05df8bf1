/*
 * Draws the sprites of chosen sheets in rows on one picture and saves it as a PNG. Sheets that
 * were not chosen are read too, since a sprite may take parts from them, but their sprites are not
 * rendered. ContactSheet turns each image into markup and moves a cursor along; it is drawn once,
 * after the last sprite, because only then is its height known.
 */
#include "programs/slingcart-assets/sprites/SheetPreview.h"

#include "engine/assets/AssetError.h"
#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "programs/slingcart-assets/sprites/SheetLibrary.h"
#include "programs/slingcart-assets/sprites/SpriteImage.h"

#include <algorithm>

#include <fmt/core.h>

namespace {

constexpr int PictureWidth = 1600;
constexpr double Gap = 16;
constexpr double CaptionHeight = 30;
// An estimate for the 12 pixel font, as the text is not measured.
constexpr double LetterWidth = 7;
// Larger sprites are shown smaller.
constexpr double LargestSide = 760;

// The sprite within its frame, whose top left corner is the origin.
std::string Figure(const SpriteImage& image) {
    const Json& layout = image.Layout();
    const auto number = [&layout](const char* key, size_t index) { return layout[key][index].AsDouble(); };
    const double width = number("size", 0);
    const double height = number("size", 1);
    // The layout has y up, SVG has y down. In a frame 100 high, content 60 high that starts 10
    // above the bottom goes to y 30, and a pivot of 0.25 goes to y 75.
    return fmt::format(R"(<rect width="{}" height="{}" fill="#FFF" fill-opacity=".2"/>)"
                       R"(<image x="{}" y="{}" width="{}" height="{}" href="data:image/png;base64,{}"/>)"
                       R"(<circle cx="{}" cy="{}" r="2" fill="#F0F"/>)",
                       width, height, number("content", 0), height - number("content", 1) - number("content", 3),
                       number("content", 2), number("content", 3), Crypto::ToBase64(image.Pixels().EncodePng()),
                       number("pivot", 0) * width, (1 - number("pivot", 1)) * height);
}

// Lays the sprites out in rows, like words.
class ContactSheet {
public:
    void Add(const std::string& name, const SpriteImage& image) {
        const double width = image.Layout()["size"][0].AsDouble();
        const double height = image.Layout()["size"][1].AsDouble();
        // Never above 1, so small sprites are not enlarged; one of 1520 x 400 is halved.
        const double scale = std::min(1.0, LargestSide / std::max(width, height));
        const double cellWidth = std::max(width * scale, static_cast<double>(name.size()) * LetterWidth);
        // m_bottom already includes the gap below the row, so the new one can start right there.
        if (m_x + cellWidth > PictureWidth) {
            m_x = Gap;
            m_y = m_bottom;
        }
        m_markup += fmt::format(R"svg(<g transform="translate({} {})"><text y="11">{}</text>)svg"
                                R"svg(<text y="24">{:.0f}x{:.0f}</text>)svg"
                                R"svg(<g transform="translate(0 {}) scale({})">{}</g></g>)svg",
                                m_x, m_y, name, width, height, CaptionHeight, scale, Figure(image));
        m_x += static_cast<int>(cellWidth + Gap);
        // The lowest cell sets the end of the row: with m_y at 16, an unscaled sprite 100 high
        // gives 16 + 30 + 100 + 16 = 162.
        m_bottom = std::max(m_bottom, m_y + static_cast<int>(CaptionHeight + height * scale + Gap));
    }

    bool IsEmpty() const { return m_markup.empty(); }

    Raster Draw() const {
        return Raster::Draw(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                                        R"(font-family="sans-serif" font-size="12">)"
                                        R"(<rect width="100%" height="100%" fill="#9FC4BC"/>{}</svg>)",
                                        PictureWidth, m_bottom, m_markup),
                            PictureWidth, m_bottom);
    }

private:
    std::string m_markup;
    // The left edge of the next cell; m_y is the top of the current row, and m_bottom is where the
    // next row would start.
    int m_x = Gap;
    int m_y = Gap;
    int m_bottom = Gap;
};

} // namespace

void SheetPreview::Write(const AssetFolders& folders, const std::vector<std::string>& sheets,
                         const std::string& picturePath, Faults& faults) {
    const BuildCache cache(folders.cache);
    AssetBuild build(folders.source, cache, faults);
    ContactSheet contactSheet;
    for (const SpriteDrawing& drawing : SheetLibrary::ReadDrawings(build)) {
        // Only the end of the path is compared, so "ui.svg" also picks "menu-ui.svg".
        const auto isItsSheet = [&drawing](const std::string& sheet) { return drawing.source->path.ends_with(sheet); };
        if (std::any_of(sheets.begin(), sheets.end(), isItsSheet)) {
            faults.Catch(drawing.source->path + ": " + drawing.name,
                         [&] { contactSheet.Add(drawing.name, SpriteImage(build, drawing)); });
        }
    }
    if (contactSheet.IsEmpty()) {
        throw AssetError("those sheets hold no sprites");
    }
    Files::Write(picturePath, contactSheet.Draw().EncodePng());
}
