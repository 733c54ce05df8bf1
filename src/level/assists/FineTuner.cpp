/*
 * Looks up a level's addend once the switches and the level pack allow it.
 */
#include "level/assists/FineTuner.h"

#include "content/levels/LevelBalancer.h"
#include "content/levels/LevelModificationDownloader.h"
#include "engine/reflect/Describe.h"
#include "level/model/CoreGameParameters.h"
#include "level/model/content/ILevelContentManager.h"

DESCRIBE(FineTuner) {
    INJECTS(m_coreParameters, m_levelContentManager, m_levelModifications);
}

std::optional<float> FineTuner::TryGetAddend(const std::string& levelName) const {
    const bool isEnabled = m_coreParameters->Data().EnableAutoBalancer && m_coreParameters->Data().EnableFineTuner;
    const auto balancer = m_levelModifications->LevelBalancer().Value();
    // The balancing file must carry the tag of the level pack in use, or its numbers would be
    // applied to levels that they were not made for. Both switches must be on as well.
    if (!isEnabled || !balancer || balancer->levelTag != m_levelContentManager->LevelPackTag()) {
        return std::nullopt;
    }
    const std::optional<LevelModificationData> modification = m_levelContentManager->GetLevelModification(levelName);
    return modification ? std::optional(modification->fineTunerAddend) : std::nullopt;
}
