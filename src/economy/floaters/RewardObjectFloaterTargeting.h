#pragma once

#include "config/items/ItemType.h"
#include "core/util/random/RangeFloat.h"
#include "economy/floaters/RewardObjectTargets.h"
#include "engine/async/Observable.h"
#include "engine/async/Subject.h"
#include "engine/base/Delegate.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

struct InventoryItemStacked;
class RewardObjectFloater;
class SceneObject;
class SceneObjectFactory;
class Transform;

// Flies the flier beside it to the counter of its item, and keeps that counter's books. A flier that is destroyed on
// its way counts as landed, so that neither the counter nor the caller waits for it.
class RewardObjectFloaterTargeting : public Behaviour {
    DESCRIBED(RewardObjectFloaterTargeting, Behaviour)

public:
    // Flies the object under `parent`, or destroys it when its item has nowhere to go.
    static void Setup(SceneObject* flier, const InventoryItemStacked& item, Transform* parent);

    // False when the item has no target on the screen.
    bool Init(ItemType type, const std::string& itemId, int count);
    ItemType GetItemType() const { return m_itemType; }
    void SetDestroyOnReachingTarget(bool destroy) { DestroyOnReachingTarget = destroy; }
    void SetOffsetValues(RangeFloat x, RangeFloat y);

    // One flier for the whole count.
    void Run(Delegate<> onLanded);
    // The same. It sets off at the call.
    Observable<> Run();
    // A stream of fliers that share the count.
    void RunMultiple(Delegate<> onAllLanded);
    Observable<> RunMultipleSequence(int count);
    void PlayResourceReceivedSound() const;

private:
    void OnDestroy() override { m_destroyed.Emit(); }
    Observable<> Launch(RewardObjectFloater& flier, bool destroyOnTarget) const;
    Observable<> LaunchCopyLater(int index, Vector3 start);
    Observable<> Carrying(int units, const Observable<>& flight) const;

    bool UseRealtimeClock = true;
    bool DestroyOnReachingTarget = true;
    float m_flyingSpawnInterval = 0.1f;
    // Up to this count each unit has a flier; beyond it, each flier carries this many.
    int m_spawnedPerItemAmount = 5;
    Inject<RewardObjectTargets> m_rewardObjectTargets;
    Inject<SceneObjectFactory> m_sceneObjectFactory;

    ItemType m_itemType = ItemType::Currency;
    std::string m_itemId;
    int m_count = 0;
    Ref<RewardObjectFloater> m_rewardObjectFloater;
    RewardObjectTargets::Target m_definition;
    Vector3 m_targetPosition{0};
    // In the units of the flier's parent.
    RangeFloat m_xOffset;
    RangeFloat m_yOffset;
    Subject<> m_destroyed;
};
