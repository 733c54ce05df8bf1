/*
 * Turns a click on a booster, or a change of its target zone, into a paid activation or a set of
 * highlighted level objects. Both requests arrive over the event bus; each looks up a
 * configuration by type, selects that type and has the factory create an implementation. The
 * selected type is how the manager tells the factory what to make, so it has to be set first. The
 * time of the last activation is shared by all boosters and gives them one cooldown. Until loading
 * has finished no configuration is found, and nothing can be fired.
 */
#include "level/hud/boosters/BoostersManager.h"

#include "backend/operations/OperationResult.h"
#include "config/items/ItemType.h"
#include "config/parameters/MetaGameParameters.h"
#include "economy/inventory/Inventory.h"
#include "level/flow/IGameManager.h"
#include "level/hud/boosters/BoosterConfigBase.h"
#include "level/hud/boosters/BoosterFactory.h"
#include "level/hud/boosters/IBoosterImpl.h"
#include "level/hud/boosters/IPowerUpUnlocks.h"
#include "level/model/CoreGameParameters.h"
#include "level/model/LevelObject.h"
#include "level/objects/blocks/HighlightBlockComponent.h"
#include "services/analytics/AnalyticsManager.h"

#include "core/events/EventManager.h"
#include "core/events/SimpleEvent.h"
#include "core/events/records/BoosterEvents.h"
#include "core/events/streams/StreamExtensions.h"
#include "core/util/logging/Debug.h"
#include "engine/assets/KeyedAssets.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

#include <algorithm>

DESCRIBE(BoostersManager) {
    FIELDS(m_boosterConfigLabel, m_activeBoosters);
    STATE(m_boosterConfigs);
    INJECTS(m_gameManager, m_boosterFactory, m_inventory, m_unlockPowerUpManager, m_coreGameParameters,
            m_metaGameParameters);
}

// A band that slants by 30 degrees is wider along the top than across.
Vector2 BoostersManager::GetSelectedTargetZoneRange(const IBoosterConfig& config) {
    constexpr float Cos30 = 0.8660254f;
    const Vector2 range = config.StartTargetZoneRange();
    // The start stays put and only the width is divided: 0.2 to 0.6 is 0.4 wide, 0.4 / 0.866 is
    // about 0.462, so the result runs from 0.2 to about 0.662.
    return {range.x, range.x + (range.y - range.x) / Cos30};
}

void BoostersManager::OnContextStart() {
    // The handlers are connected before loading begins, so a request can come while there are no
    // configurations yet. Both handlers test for that.
    EventManager::Connect(this, &BoostersManager::OnBoosterClicked);
    EventManager::Connect(this, &BoostersManager::OnBoosterTargetZoneUpdated);
    LoadBoosterConfigs();
}

void BoostersManager::LoadBoosterConfigs() {
    // The handle is a member because the load outlasts this call; Dispose() releases it.
    m_handles = KeyedAssets::LoadAll<BoosterConfigBase>(m_boosterConfigLabel);
    const auto onLoaded = [this] {
        // Filled before the event goes out, so that a listener can call GetBoosterConfig() at
        // once. If loading fails the list stays as it was, the error is logged and no event is
        // sent.
        m_boosterConfigs = m_handles.Result();
        EventManager::Send(Event_OnBoosterConfigLoaded());
    };
    StreamExtensions::AsObservable(m_handles).Subscribe(
        this, onLoaded, [](const StreamError& error) { Debug::LogException(*error.As<std::exception>()); });
}

BoosterType BoostersManager::GetActiveBoosterAtIndex(int index) const {
    // The index must be 0 or more. With three active boosters, 2 gives the last one and 3 gives
    // None.
    return index < std::ssize(m_activeBoosters) ? m_activeBoosters.at(index) : BoosterType::None;
}

// A linear search in which the first match wins if two configurations share a type. The caller
// does not own the result: m_boosterConfigs holds on to it.
const IBoosterConfig* BoostersManager::GetBoosterConfig(BoosterType boosterType) const {
    const auto found =
        std::ranges::find(m_boosterConfigs, boosterType, [](const auto& config) { return config->BoosterType(); });
    return found == m_boosterConfigs.end() ? nullptr : found->Get();
}

// A booster given by the game rather than bought: no cooldown to wait for, nothing to pay.
void BoostersManager::ActivateBooster(BoosterType boosterType, bool includeInAnalytics) {
    const IBoosterConfig* config = GetBoosterConfig(boosterType);
    if (!config) return;
    // A free use starts the cooldown too, so a click right after it has to wait.
    m_boosterActivatedTime = Time::Now();
    Select(boosterType)->Activate(*config, GetSelectedTargetZoneRange(*config));
    EventManager::Send(Event_BoosterActivated(boosterType, includeInAnalytics));
}

void BoostersManager::OnBoosterClicked(const Event_OnBoosterClicked& click) {
    if (!IsBoosterReadyToActivate()) return;
    const IBoosterConfig* config = GetBoosterConfig(click.boosterType);
    if (!config) return;
    // Done before payment, so the highlight goes even when the payment is refused.
    ResetSelection();
    if (Pay(config->BoosterId())) {
        // Set before the events, so that a listener who asks finds the cooldown already running.
        m_boosterActivatedTime = Time::Now();
        EventManager::Send(SimpleEvent::BoosterActivated);
        EventManager::Send(Event_BoosterActivated(click.boosterType, true));
        Select(click.boosterType)->Activate(*config, GetSelectedTargetZoneRange(*config));
    }
    AnalyticsManager::SendAnalyticEvent("item_use",
                                        {{"action", "powerup_" + Strings::ToLower(EnumName(click.boosterType))},
                                         {"moves_used", ToText(m_gameManager->UsedMovesPercent())},
                                         {"objective_cleared", ToText(m_gameManager->GoalCompletePercent())}});
}

std::shared_ptr<IBoosterImpl> BoostersManager::Select(BoosterType boosterType) {
    // Must come before Create(), which takes no argument: CustomBoosterFactory reads
    // SelectedBooster() to choose the class. The other way round it would make the booster that
    // was selected before.
    m_selectedBooster = boosterType;
    return m_boosterFactory->Create();
}

bool BoostersManager::Pay(PowerUpItemID boosterId) {
    // An infinite booster ends the test here and leaves the inventory untouched. Otherwise one is
    // taken, and any result but Succeed counts as not paid.
    return HasInfiniteAmount(boosterId) ||
           m_inventory->ApplyInventoryOperation(ItemType::PowerUp, -1, EnumName(boosterId)) ==
               ClientOperations::OperationResult::Succeed;
}

// A booster that is put down keeps its type; its band is then empty.
void BoostersManager::OnBoosterTargetZoneUpdated(const Event_OnBoosterTargetZoneUpdated& update) {
    const IBoosterConfig* config = GetBoosterConfig(update.boosterType);
    if (!config) {
        // A type without a configuration is still recorded as selected, and the old highlight is
        // taken off.
        m_selectedBooster = update.boosterType;
        return ResetSelection();
    }
    // This one is just asked for its targets; a later activation makes another.
    const std::shared_ptr<IBoosterImpl> booster = Select(update.boosterType);
    const Vector2 range = update.reset ? Vector2{} : GetSelectedTargetZoneRange(*config);
    std::vector<Ref<LevelObject>> objects = booster->GetSelectedObjects(*config, range);
    // The old highlight goes before the new one is set. In the other order an object that is in
    // both lists would end up dark.
    ResetSelection();
    for (const Ref<LevelObject>& object : objects) {
        const auto highlight = object ? object->GetLevelComponent<HighlightBlockComponent>() : nullptr;
        if (highlight) highlight->Select(true);
    }
    m_selectedObjects = std::move(objects);
}

// The list is kept: only the highlight goes.
void BoostersManager::ResetSelection() {
    for (const Ref<LevelObject>& object : m_selectedObjects) {
        const auto highlight = object ? object->GetLevelComponent<HighlightBlockComponent>() : nullptr;
        if (highlight) highlight->Select(false);
    }
}

bool BoostersManager::IsBoosterReadyToActivate() const {
    // Strictly later: after a use at 10 with a cooldown of 5, the time 15 is still too early. The
    // stored time starts at 0, so the first use also waits until the clock has passed one
    // cooldown.
    return Time::Now() > m_boosterActivatedTime + m_coreGameParameters->Data().BoostersCooldown;
}

float BoostersManager::GetNormalizedBoosterCooldownTime() const {
    if (IsBoosterReadyToActivate()) return 1;
    // After a use at 10 with a cooldown of 5, the time 12 gives 2 / 5 = 0.4.
    return Math::InverseLerp(0, m_coreGameParameters->Data().BoostersCooldown,
                             static_cast<float>(Time::Now() - m_boosterActivatedTime));
}

bool BoostersManager::AnyBoosterUnlocked() const {
    return std::ranges::any_of(m_activeBoosters, [this](BoosterType type) {
        // A type whose configuration is not loaded counts as locked.
        const IBoosterConfig* config = GetBoosterConfig(type);
        return config && IsUnlocked(config->BoosterId());
    });
}

bool BoostersManager::IsUnlocked(PowerUpItemID boosterId) const {
    return m_unlockPowerUpManager->IsUnlocked(EnumName(boosterId));
}

int BoostersManager::GetUnlockLevel(PowerUpItemID boosterId) const {
    return m_unlockPowerUpManager->GetUnlockLevel(EnumName(boosterId));
}

bool BoostersManager::HasInfiniteAmount(PowerUpItemID boosterId) const {
    return IsUnlocked(boosterId) && m_unlockPowerUpManager->IsUnlockedNow(EnumName(boosterId));
}

int BoostersManager::GetBoosterAmount(PowerUpItemID boosterId) const {
    return m_inventory->GetPowerUpCount(boosterId);
}

const GameParameterDataBase::IngameProduct* BoostersManager::GetIngameProduct(const std::string& productId) const {
    return m_metaGameParameters->Data().GetIngameProduct(productId);
}
