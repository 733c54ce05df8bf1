#pragma once

#include "engine/base/Json.h"

// The level metadata that ships with the build, as the bundled app configuration carries it. The level packs, which
// read the file, give it.
Json BundledLevelMetaData();
