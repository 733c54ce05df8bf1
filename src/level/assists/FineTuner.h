/*
 * Declares a lookup that stores no result, so each call goes by what the injected services hold at
 * that moment.
 */
#pragma once

#include "engine/inject/Inject.h"
#include "engine/reflect/Described.h"

#include <optional>
#include <string>

class CoreGameParameters;
class ILevelContentManager;
class LevelModificationDownloader;

// The addend that the server's balancing file gives a level.
class FineTuner : public Object {
    DESCRIBED(FineTuner, Object)

public:
    // Empty when no tuning applies, which is distinct from an addend of 0.
    std::optional<float> TryGetAddend(const std::string& levelName) const;

private:
    Inject<CoreGameParameters> m_coreParameters;
    Inject<ILevelContentManager> m_levelContentManager;
    Inject<LevelModificationDownloader> m_levelModifications;
};
