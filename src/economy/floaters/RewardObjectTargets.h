#pragma once

#include "config/items/ItemType.h"
#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/base/Vector.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

#include <memory>
#include <optional>

// A place on the screen that reward icons fly to. Its position and its counter register separately, and share it.
struct RewardObjectTargetDefinition {
    DESCRIBED(RewardObjectTargetDefinition)

    ::ItemType ItemType = ::ItemType::Currency;
    std::string ItemId;
    // In screen pixels. Nothing flies here without one.
    std::optional<Vector2> Position;
    // With the units that a flight carries, and with those that have just landed.
    Signal<int> OnStart;
    Signal<int> OnReachTarget;
    // One of those who share it has taken it out of the registry. The others may then enter a new one.
    Signal<> OnRemoved;
    // While any are on their way, a counter adds their landings up instead of reading the inventory.
    int FliersActive = 0;
};

// The targets of one scene's reward icons.
class RewardObjectTargets : public Object, public IDisposable {
    DESCRIBED(RewardObjectTargets, Object)

public:
    using Target = std::shared_ptr<RewardObjectTargetDefinition>;

    void Dispose() override { m_targets.clear(); }

    // Null when there is none. All avatars share one target.
    Target FindTarget(ItemType type, std::string_view itemId) const;
    Target FindOrAddTarget(ItemType type, const std::string& itemId);
    Target AddTarget(ItemType type, const std::string& itemId);
    Target AddTarget(const RewardObjectTargetDefinition& definition, Vector2 position);
    // With its position and all its handlers.
    void RemoveTarget(Target target);

    void OnStart(ItemType type, std::string_view itemId, int count) const;
    void OnReachTarget(ItemType type, std::string_view itemId, int count) const;

private:
    std::vector<Target> Exactly(ItemType type, std::string_view itemId) const;

    std::vector<Target> m_targets;
};
