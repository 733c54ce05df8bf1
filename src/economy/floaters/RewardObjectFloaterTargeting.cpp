/*
 * Sends an item's icon across the screen to its counter, and reports to the counter what sets off
 * and what lands. Init finds the target and fixes its world position; it has to return true before
 * any of the runs, which use the stored target without asking again. Launch starts a flight, and
 * Carrying wraps the flight's end in the bookkeeping on the shared target. Run sends the whole
 * count with one flier, while RunMultiple splits it among the flier and later copies of it.
 */
#include "economy/floaters/RewardObjectFloaterTargeting.h"

#include "config/items/InventoryItems.h"
#include "core/util/scene/LevelFactories.h"
#include "economy/floaters/RewardObjectFloater.h"
#include "engine/async/Streams.h"
#include "engine/async/Wait.h"
#include "engine/base/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "ui/audio/AudioWrapper.h"

#include <algorithm>
#include <optional>

DESCRIBE(RewardObjectFloaterTargeting) {
    FIELDS(UseRealtimeClock, DestroyOnReachingTarget, m_flyingSpawnInterval, m_spawnedPerItemAmount);
    INJECTS(m_rewardObjectTargets, m_sceneObjectFactory);
}

void RewardObjectFloaterTargeting::Setup(SceneObject* flier, const InventoryItemStacked& item, Transform* parent) {
    const auto targeting = flier->GetComponent<RewardObjectFloaterTargeting>();
    // An object without this component is left as it is, neither moved nor destroyed.
    if (!targeting) return;
    const std::optional<ItemType> type = item.GetItemType();
    if (type && targeting->Init(*type, item.itemID, item.count)) {
        flier->GetTransform()->SetParent(parent);
        targeting->Run({});
    } else {
        Destroy(flier);
    }
}

bool RewardObjectFloaterTargeting::Init(ItemType type, const std::string& itemId, int count) {
    m_itemType = type;
    m_itemId = itemId;
    m_count = count;
    m_rewardObjectFloater = GetComponent<RewardObjectFloater>();
    m_definition = m_rewardObjectTargets->FindTarget(type, itemId);
    const Ref<Canvas> canvas = Canvas::Above(this);
    // A target that was entered without a place, by FindOrAddTarget alone, counts as no target.
    if (!m_definition || !m_definition->Position || !canvas) return false;
    // The target is kept in screen pixels, so the canvas turns it into world units. The flier
    // keeps its own depth. This is worked out once, so a target that moves later does not change
    // it.
    m_targetPosition = Vector3(canvas->ScreenToWorld(*m_definition->Position), GetTransform()->Position().z);
    return true;
}

void RewardObjectFloaterTargeting::SetOffsetValues(RangeFloat x, RangeFloat y) {
    m_xOffset = x;
    m_yOffset = y;
}

void RewardObjectFloaterTargeting::Run(Delegate<> onLanded) {
    Run().Subscribe(Owner::Run(), [onLanded] { onLanded(); });
}

Observable<> RewardObjectFloaterTargeting::Run() {
    // The handlers run before Carrying raises FliersActive, so they still see the number left by
    // earlier flights.
    m_rewardObjectTargets->OnStart(m_itemType, m_itemId, m_count);
    const Observable<> flight = Launch(*m_rewardObjectFloater, DestroyOnReachingTarget);
    m_rewardObjectFloater->SetCallback({this, &RewardObjectFloaterTargeting::PlayResourceReceivedSound});
    return Carrying(m_count, flight).Replay(Owner::Run());
}

void RewardObjectFloaterTargeting::RunMultiple(Delegate<> onAllLanded) {
    m_rewardObjectTargets->OnStart(m_itemType, m_itemId, m_count);
    RunMultipleSequence(m_count).Subscribe(Owner::Run(), [flier = Ref<SceneObject>(GetSceneObject()), onAllLanded] {
        // The first flier is launched without destruction on landing, because the later copies are
        // made from it. It goes only when all have landed.
        if (flier) Destroy(flier);
        onAllLanded();
    });
}

Observable<> RewardObjectFloaterTargeting::RunMultipleSequence(int count) {
    // With the default of 5, a count of 5 gives five fliers of 1, and a count of 12 gives three
    // that carry 5, 5 and 2. The lower bound of 1 keeps the loop moving when the setting is zero
    // or less.
    const int load = count <= m_spawnedPerItemAmount ? 1 : std::max(m_spawnedPerItemAmount, 1);
    // Read before the first launch, so that the copies start from where the flier stood and not
    // from where it has got to.
    const Vector3 start = GetTransform()->Position();
    std::vector<Observable<>> flights;
    for (int index = 0; index * load < count; ++index) {
        const Observable<> flight = index == 0 ? Launch(*m_rewardObjectFloater, false) : LaunchCopyLater(index, start);
        flights.push_back(Carrying(std::min(load, count - index * load), flight));
    }
    return Streams::WhenAll(flights).Replay(Owner::Run());
}

void RewardObjectFloaterTargeting::PlayResourceReceivedSound() const {
    if (m_itemType == ItemType::Currency) {
        AudioWrapper::Instance().PostEvent("ui_resource_coin_count");
    } else if (m_itemType == ItemType::PowerUp || m_itemType == ItemType::PreLevelBooster) {
        AudioWrapper::Instance().PostEvent("ui_resource_powerup_receive");
    }
}

Observable<> RewardObjectFloaterTargeting::Launch(RewardObjectFloater& flier, bool destroyOnTarget) const {
    flier.Init(m_targetPosition, {}, UseRealtimeClock, destroyOnTarget);
    return flier.OnCompleteObservable().First();
}

Observable<> RewardObjectFloaterTargeting::LaunchCopyLater(int index, Vector3 start) {
    const Wait delay = RealSeconds(m_flyingSpawnInterval * static_cast<float>(index));
    // If this object goes during the delay, the stream ends empty and the lambda never touches it.
    // Carrying still books the units as landed.
    return Streams::Timer(delay).TakeUntil(m_destroyed).FlatMap([this, start] {
        Transform* parent = GetTransform()->Parent();
        // Each copy draws its own scatter in the parent's units, and TransformVector turns it into
        // world units.
        const Vector3 offset{Random::Range(m_xOffset.Min, m_xOffset.Max), Random::Range(m_yOffset.Min, m_yOffset.Max),
                             0};
        const Ref<RewardObjectFloater> copy = RewardObjectFloater::Spawn(
            GetSceneObject(), parent, start + parent->TransformVector(offset), *m_sceneObjectFactory);
        return Launch(*copy, DestroyOnReachingTarget);
    });
}

Observable<> RewardObjectFloaterTargeting::Carrying(int units, const Observable<>& flight) const {
    // Raised at the call and not at the takeoff, so copies that still wait for their delay already
    // count as active.
    ++m_definition->FliersActive;
    const Ref<RewardObjectTargets> targets = m_rewardObjectTargets;
    // DefaultIfEmpty turns a flight that ended without landing into a landing. The lambda holds
    // all it needs itself, since this object may be gone by then.
    return flight.DefaultIfEmpty().Do([targets, target = m_definition, type = m_itemType, id = m_itemId, units] {
        // Lowered first, so that the handlers of the last landing find zero.
        --target->FliersActive;
        if (targets) targets->OnReachTarget(type, id, units);
    });
}
