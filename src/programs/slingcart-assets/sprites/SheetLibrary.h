#pragma once

#include "programs/slingcart-assets/AssetBuild.h"
#include "programs/slingcart-assets/sprites/SpriteDrawing.h"

#include <vector>

// Reads the SVG sheets. Each element with an id at a sheet's top level is a sprite.
//
// An id is looked for in its own sheet first, then among all sprites and the shared *.defs.svg files, whose styles
// also apply everywhere. A drawing holds only what it uses, so it is drawn again only when one of those parts changes.
namespace SheetLibrary {

std::vector<SpriteDrawing> ReadDrawings(AssetBuild& build);

} // namespace SheetLibrary
