/*
 * Registers the paths, and the text asset's name, with the engine's reflection.
 */
#include "core/util/references/AssetFields.h"

#include "engine/reflect/Describe.h"

DESCRIBE(TemplateField) {
    FIELDS(assetPath);
}
DESCRIBE(SceneField) {
    FIELDS(scenePath);
}
DESCRIBE(TextAssetField) {
    FIELDS(assetPath, name);
}
