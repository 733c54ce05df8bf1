/*
 * Builds SVG sheets into atlases and textures, then loads them through the engine to check their
 * sizes, pivots, colours and pages. Most tests take the same path: write the sheets, build, make
 * an engine, point the asset store at the project's output folder, and load by the id that the SVG
 * element had. One test instead calls the packer directly with plain boxes. Expected sizes include
 * a clear rim one pixel wide around the art, which explains most of the odd numbers.
 */
#include "engine/assets/AssetStore.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Engine.h"
#include "programs/slingcart-assets/sprites/AtlasPacker.h"
#include "support/AssetProject.h"

#include <gtest/gtest.h>

namespace {

const Color Red(1, 0, 0, 1);
const Color Blue(0, 0, 1, 1);

// At a point given in art pixels from the sprite's lower left corner.
Color ColorAt(const Sprite& sprite, Vector2 point) {
    // The sprite gives a position as a fraction of its whole page, so it is scaled by the page's
    // size and cut down to the texel that holds the point.
    const Vector2 texel = sprite.UvAt(point) * Vector2(sprite.GetTexture()->Size());
    return sprite.GetTexture()->ReadPixels().Pixel(static_cast<int>(texel.x), static_cast<int>(texel.y));
}

} // namespace

TEST(SpriteStepTest, SheetsBecomeTrimmedSpritesOnSharedPages) {
    const AssetProject project;
    project.Write("look.defs.svg",
                  R"(<svg><style>.red{fill:#F00}</style><rect id="slab" width="40" height="10"/></svg>)");
    project.Write("ui/a.svg", R"(<svg>
        <g id="flag" data-pivot="0 20"><use href="#slab" class="red"/><use href="#slab" y="10" fill="#00F"/></g>
        <rect id="tile" width="30" height="18" fill="#00F" data-texture=""/>
        <circle id="spot" cx="9" cy="9" r="9" fill="#00F" data-texture=""/></svg>)");
    project.Write("ui/b.svg", R"(<svg>
        <use id="framed" href="#flag" x="-10" data-box="100 100" data-scale="2"/>
        <rect id="panel" width="60" height="60" class="red" data-slice="1 2 3 4"/></svg>)");
    ASSERT_EQ(project.Build(), "");
    const Engine engine;
    AssetStore::Current().SetShippedFolder(project.Folders().output);

    const Sprite& flag = *AssetLibrary::Load<Sprite>("flag");
    // Two slabs of 40 by 10, one under the other, make art of 40 by 20, and a rim pixel on each
    // side makes that 42 by 22.
    EXPECT_EQ(flag.PixelSize(), Vector2(42, 22));
    // The pivot "0 20" is the lower left corner of the art, since y runs downwards in SVG; the rim
    // puts it one pixel in from both sides.
    EXPECT_EQ(flag.Pivot(), Vector2(1.f / 42, 1.f / 22));
    EXPECT_EQ(flag.Layout().drawnAt, Vector2(0, -20));
    // Heights count from below here, so the red slab, at y 0 to 10 in the SVG, is the upper half.
    EXPECT_EQ(ColorAt(flag, {20, 16}), Red);
    EXPECT_EQ(ColorAt(flag, {20, 6}), Blue);

    const Sprite& framed = *AssetLibrary::Load<Sprite>("framed");
    EXPECT_EQ(framed.PixelSize(), Vector2(100, 100));
    // The box of 100 by 100 is centred on the SVG's origin. The art spans x -10 to 30 and y 0 to
    // 20, so it starts 40 from the left and 30 from the bottom. At scale 2 a rim pixel is half a
    // unit, which gives 39.5, 29.5 and a size of 41 by 21.
    EXPECT_EQ(framed.Layout().content, (Rect{39.5f, 29.5f, 41, 21}));
    // The region is in texels: twice 40 by 20, and the rim.
    EXPECT_EQ(framed.Layout().region.Size(), Vector2(82, 42));

    const Sprite& panel = *AssetLibrary::Load<Sprite>("panel");
    // The second and fourth numbers of data-slice change places in the border.
    EXPECT_EQ(panel.Border(), Vector4(1, 4, 3, 2));
    EXPECT_EQ(ColorAt(panel, {-2, 62}), Red) << "the padding repeats the edge";
    EXPECT_EQ(panel.GetTexture(), flag.GetTexture());
    // The three are flag, framed and panel, from both sheets of the folder; tile and spot are
    // marked data-texture and are not counted.
    EXPECT_EQ(AssetLibrary::Load<SpriteAtlas>("ui")->SpriteCount(), 3);

    const Texture& tile = *AssetLibrary::Load<Texture>("tile");
    EXPECT_TRUE(tile.Repeats());
    EXPECT_EQ(tile.ReadPixels().Size(), Vector2Int(30, 18));
    EXPECT_TRUE(tile.IsOpaque());
    // The corners of the box around a circle stay clear.
    EXPECT_FALSE(AssetLibrary::Load<Texture>("spot")->IsOpaque());
}

TEST(SpriteStepTest, AnEditReachesTheSpritesOfOtherSheets) {
    const AssetProject project;
    project.Write("a/parts.svg", R"(<svg><rect id="part" width="8" height="8" fill="#F00"/></svg>)");
    project.Write("b/whole.svg", R"(<svg><use id="whole" href="#part"/></svg>)");
    ASSERT_EQ(project.Build(), "");
    // Only the sheet that holds the part changes. The sheet that uses it is not written again, so
    // a build that looked at each sheet's own text alone would leave the old red sprite.
    project.Write("a/parts.svg", R"(<svg><rect id="part" width="8" height="8" fill="#00F"/></svg>)");
    ASSERT_EQ(project.Build(), "");

    const Engine engine;
    AssetStore::Current().SetShippedFolder(project.Folders().output);
    EXPECT_EQ(ColorAt(*AssetLibrary::Load<Sprite>("whole"), {5, 5}), Blue);
}

TEST(SpriteStepTest, PackedBoxesNeverOverlapOrLeaveTheirPage) {
    std::vector<PixelBox> boxes{{0, 0, 3000, 90}};
    for (int index = 0; index < 200; ++index) {
        // The remainders give a fixed spread of sizes, 10 to 409 wide and 10 to 309 high, with no
        // width or height repeated among the 200. Index 11, for example, is 17 by 111.
        boxes.push_back({0, 0, 10 + index * 37 % 400, 10 + index * 91 % 300});
    }
    const std::vector<AtlasPacker::Page> pages = AtlasPacker::Pack(boxes);
    EXPECT_LE(pages.size(), 3u);
    size_t placed = 0;
    for (const AtlasPacker::Page& page : pages) {
        for (const AtlasPacker::Placement& first : page.placements) {
            ++placed;
            // Cutting a box to its page leaves it unchanged only if it lies wholly inside.
            EXPECT_EQ(first.box.Intersection({0, 0, page.width, page.height}), first.box);
            for (const AtlasPacker::Placement& second : page.placements) {
                const PixelBox shared = first.box.Intersection(second.box);
                // Boxes may touch: a shared width or height of zero or less is no overlap. A box
                // is not compared with itself.
                EXPECT_TRUE(first.index == second.index || shared.width <= 0 || shared.height <= 0);
            }
        }
    }
    // Without this count, a packer that dropped boxes would pass the checks above.
    EXPECT_EQ(placed, boxes.size());
}

TEST(SpriteStepTest, SmallPagesHoldOneSheetEach) {
    const AssetProject project;
    // The setting belongs to its own folder's atlas, so hud, which has no such file, is the
    // control.
    project.Write("map/packaging.json", R"({"smallPages": true})");
    project.Write("map/near.svg", R"(<svg><rect id="tag" width="8" height="8" fill="#F00"/>
        <rect id="flag" width="600" height="600" fill="#F00"/><rect id="sail" width="600" height="600" fill="#F00"/>
        <rect id="wall" width="1500" height="10" fill="#F00"/></svg>)");
    project.Write("map/far.svg", R"(<svg><rect id="hill" width="8" height="8" fill="#00F"/></svg>)");
    project.Write("hud/icons.svg", R"(<svg><rect id="coin" width="600" height="600" fill="#00F"/>
        <rect id="star" width="600" height="600" fill="#00F"/></svg>)");
    ASSERT_EQ(project.Build(), "");
    const Engine engine;
    AssetStore::Current().SetShippedFolder(project.Folders().output);
    const auto textureOf = [](const char* name) { return AssetLibrary::Load<Sprite>(name)->GetTexture(); };

    EXPECT_EQ(AssetLibrary::Load<SpriteAtlas>("map")->SpriteCount(), 5);
    EXPECT_NE(textureOf("tag"), textureOf("hill")) << "each sheet has pages of its own";
    // Side by side, two squares of 600 need at least 1200 pixels.
    EXPECT_NE(textureOf("flag"), textureOf("sail")) << "two do not fit on one small page";
    for (const char* name : {"tag", "flag", "sail", "hill"}) {
        EXPECT_LE(textureOf(name)->Width(), AtlasPacker::SmallPageSide) << name;
        EXPECT_LE(textureOf(name)->Height(), AtlasPacker::SmallPageSide) << name;
    }
    EXPECT_GT(textureOf("wall")->Width(), AtlasPacker::SmallPageSide) << "one too wide has a page of its size";
    EXPECT_EQ(textureOf("coin"), textureOf("star")) << "other atlases keep large pages";
}

TEST(SpriteStepTest, SpritesNamingAPageShareOneApart) {
    const AssetProject project;
    project.Write("map/packaging.json", R"({"smallPages": true})");
    project.Write("map/chests.svg", R"(<svg><rect id="chest" width="8" height="8" fill="#F00"/>
        <rect id="chest-icon" width="8" height="8" fill="#F00" data-page="bar"/></svg>)");
    // Here the page is named on the root element and holds for the sprite inside, while the chest
    // sheet names it on one sprite.
    project.Write("map/events.svg",
                  R"(<svg data-page="bar"><rect id="event-icon" width="8" height="8" fill="#00F"/></svg>)");
    project.Write("kit/icons.svg", R"(<svg><rect id="coin" width="8" height="8" fill="#F00"/>
        <rect id="star" width="8" height="8" fill="#F00"/><rect id="rays" width="8" height="8" data-page="rays"/></svg>)");
    ASSERT_EQ(project.Build(), "");
    const Engine engine;
    AssetStore::Current().SetShippedFolder(project.Folders().output);
    const auto textureOf = [](const char* name) { return AssetLibrary::Load<Sprite>(name)->GetTexture(); };

    // The shared name outweighs the small pages' rule that each sheet has its own.
    EXPECT_EQ(textureOf("chest-icon"), textureOf("event-icon"));
    EXPECT_NE(textureOf("chest-icon"), textureOf("chest"));
    EXPECT_EQ(textureOf("coin"), textureOf("star"));
    EXPECT_NE(textureOf("rays"), textureOf("coin")) << "on large pages too";
    // A named page stays part of its folder's atlas, so both icons count beside the chest.
    EXPECT_EQ(AssetLibrary::Load<SpriteAtlas>("map")->SpriteCount(), 3);
}

TEST(SpriteStepTest, ASpriteSaysWhereItIsOpaqueAllOverWhenThatIsLargeEnoughToMatter) {
    const AssetProject project;
    // The flag's cloth is the larger part, above its pole; the disc's box lies within it.
    project.Write("shapes.svg", R"(<svg>
        <path id="flag" d="M0,0h60v60h-50v60h-10z" fill="#00F"/>
        <circle id="disc" cx="50" cy="50" r="50" fill="#00F"/>
        <rect id="glass" width="80" height="80" fill="#00F" fill-opacity="0.99"/>
        <rect id="thin" width="200" height="20" fill="#00F"/></svg>)");
    ASSERT_EQ(project.Build(), "");
    const Engine engine;
    AssetStore::Current().SetShippedFolder(project.Folders().output);

    const auto layoutOf = [](const char* name) { return AssetLibrary::Load<Sprite>(name)->Layout(); };
    const SpriteLayout flag = layoutOf("flag");
    EXPECT_EQ(flag.opaqueBox.Size(), Vector2(60, 60));
    // The whole shape is 60 by 120, so the region is 122 high; the cloth reaches from 61 to 121.
    EXPECT_EQ(flag.opaqueBox.YMax(), flag.region.height - 1) << "counted from below, within a clear rim";
    const SpriteLayout disc = layoutOf("disc");
    // The largest square in a circle of radius 50 has an area of 2 * 50 * 50 = 5000, and the box
    // found may fall a tenth short of it.
    EXPECT_GE(disc.opaqueBox.width * disc.opaqueBox.height, 0.9f * 2 * 50 * 50);
    EXPECT_LE(disc.opaqueBox.width * disc.opaqueBox.height, 2 * 50 * 50);
    EXPECT_NEAR(disc.opaqueBox.Center().x, disc.region.width / 2, 1);
    EXPECT_NEAR(disc.opaqueBox.Center().y, disc.region.height / 2, 1);
    EXPECT_EQ(layoutOf("glass").opaqueBox.width, 0) << "nothing of it is opaque";
    // The bar's 4000 pixels are more than the cloth's 3600, so it is the height of 20 that rules
    // it out, not the area.
    EXPECT_EQ(layoutOf("thin").opaqueBox.width, 0) << "too thin to be worth it";
}
