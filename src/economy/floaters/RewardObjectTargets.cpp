/*
 * Keeps the list of landing places, where a position and a counter for the same item meet on one
 * shared entry. The search is looser than the notices: any avatar finds the first avatar entry,
 * but OnStart and OnReachTarget reach only entries with the very same id.
 */
#include "economy/floaters/RewardObjectTargets.h"

#include "engine/reflect/Describe.h"

DESCRIBE(RewardObjectTargetDefinition) {
    FIELDS(ItemType, ItemId);
}

DESCRIBE(RewardObjectTargets) {}

RewardObjectTargets::Target RewardObjectTargets::FindTarget(ItemType type, std::string_view itemId) const {
    for (const Target& target : m_targets) {
        if (target->ItemType == type && (type == ItemType::Avatar || target->ItemId == itemId)) return target;
    }
    return nullptr;
}

RewardObjectTargets::Target RewardObjectTargets::FindOrAddTarget(ItemType type, const std::string& itemId) {
    const Target found = FindTarget(type, itemId);
    return found ? found : AddTarget(type, itemId);
}

RewardObjectTargets::Target RewardObjectTargets::AddTarget(ItemType type, const std::string& itemId) {
    // Adds without looking for a duplicate; FindOrAddTarget looks first.
    const Target target = m_targets.emplace_back(std::make_shared<RewardObjectTargetDefinition>());
    target->ItemType = type;
    target->ItemId = itemId;
    return target;
}

RewardObjectTargets::Target RewardObjectTargets::AddTarget(const RewardObjectTargetDefinition& definition,
                                                           Vector2 position) {
    const Target target = FindOrAddTarget(definition.ItemType, definition.ItemId);
    // When two places register the same item they share the entry, and the later position replaces
    // the earlier one.
    target->Position = position;
    return target;
}

void RewardObjectTargets::RemoveTarget(Target target) {
    // The entry is out of the list before its handlers run, so one that looks the item up again
    // does not get it back. A target that is not in the list raises nothing.
    if (std::erase(m_targets, target) > 0) target->OnRemoved();
}

void RewardObjectTargets::OnStart(ItemType type, std::string_view itemId, int count) const {
    for (const Target& target : Exactly(type, itemId)) {
        target->OnStart(count);
    }
}

void RewardObjectTargets::OnReachTarget(ItemType type, std::string_view itemId, int count) const {
    for (const Target& target : Exactly(type, itemId)) {
        target->OnReachTarget(count);
    }
}

std::vector<RewardObjectTargets::Target> RewardObjectTargets::Exactly(ItemType type, std::string_view itemId) const {
    // A copy, so that handlers may add or remove targets while the caller loops over it.
    std::vector<Target> found = m_targets;
    std::erase_if(found, [&](const Target& target) { return target->ItemType != type || target->ItemId != itemId; });
    return found;
}
