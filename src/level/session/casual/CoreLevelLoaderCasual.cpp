/*
 * Reads a pack's number from its name and accepts level content of the casual kind.
 */
#include "level/session/casual/CoreLevelLoaderCasual.h"

#include "engine/base/Strings.h"

int CoreLevelLoaderCasual::ParseNumberFromLevelPackName(const std::string& name) const {
    const size_t prefix = name.find(LEVEL_PACK_PREFIX);
    if (prefix == std::string::npos) return 0;
    const std::string rest = name.substr(prefix + LEVEL_PACK_PREFIX.size());
    return Strings::ParseInt(rest.substr(0, rest.find('.'))).value_or(0);
}

void CoreLevelLoaderCasual::SetCurrentLevelContent(std::shared_ptr<CommonCore::CoreLevelContentBase> content) {
    // Content of another kind does not leave the old content in place but clears it.
    m_levelContent = std::dynamic_pointer_cast<LevelContentCasual>(content) ? std::move(content) : nullptr;
}
