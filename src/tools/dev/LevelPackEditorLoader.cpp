/*
 * Both fetches throw from the call itself, and the getters that forward to them let the exception
 * through, so a caller gets no observable; the fields of both assets are described as optional.
 */
#include "tools/dev/LevelPackEditorLoader.h"

#include "engine/reflect/Describe.h"
#include "level/session/casual/LevelLists.h"

#include <stdexcept>

DESCRIBE(LevelPackEditorLoader) {
    OPTIONAL_FIELDS(levelPacks);
}
DESCRIBE(LevelEditorPlaySettings) {
    OPTIONAL_FIELDS(m_loadBiome);
}

Observable<std::shared_ptr<const LevelPackFiles::Paths>> LevelPackEditorLoader::FetchLevelpackPaths() const {
    throw std::logic_error("The development levels come from no pack.");
}

Observable<std::shared_ptr<const LevelPackManifest>> LevelPackEditorLoader::FetchLevelsManifest() const {
    throw std::logic_error("The development levels come from no pack.");
}
