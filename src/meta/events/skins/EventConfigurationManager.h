/*
 * Declares the asset that maps skin names to event configurations and chooses the cloud transition
 * popup. GetEventConfiguration gives the concrete asset with its popup templates, while the TryGet
 * pair gives the same asset through the narrower interface. No handle to the transition is kept
 * here: the popup host is asked for it at each call.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/scene/DataAsset.h"
#include "level/flow/tokens/IEventConfigurationManager.h"

class EventConfiguration;
struct EventResponse;
class ICloudTransitionPopup;
class ICollectionEventManager;
class IEventConfiguration;
class TeamVsTeamEventManager;
class TypeInfo;

// Holds the skin of every live event, and shows the cloud transition.
class EventConfigurationManager : public DataAsset, public IEventConfigurationManager, public IStartable {
    DESCRIBED(EventConfigurationManager, DataAsset)

public:
    void OnContextStart() override;

    const std::vector<Ref<EventConfiguration>>& Configurations() const { return m_configurations; }
    // Both give nothing for no skin, and for the skin "default".
    Ref<EventConfiguration> GetEventConfiguration(const std::string& skinName) const;
    Ref<EventConfiguration> GetEventConfiguration(const std::shared_ptr<EventResponse>& event) const;
    Ref<IEventConfiguration> TryGetEventConfiguration(const ICollectionEventManager* manager) const override;
    Ref<IEventConfiguration> TryGetEventConfiguration(const std::string& skinName) const override;

    bool IsSeasonalTvsT() const;
    Ref<ICloudTransitionPopup> ShowCloudTransition() override;
    bool IsCloudTransitionOpen() const override { return GetOpenCloudTransition().IsAlive(); }
    Ref<ICloudTransitionPopup> GetOpenCloudTransition() const override;
    void CloseIfCloudTransitionVisible() override;

private:
    // Chosen anew at each call: the seasonal popup while IsSeasonalTvsT() holds, else the plain
    // one. Showing and finding the transition both go through it.
    const TypeInfo& CloudTransitionType() const;

    // The order matters only when two share a skin name.
    std::vector<Ref<EventConfiguration>> m_configurations;
    Inject<TeamVsTeamEventManager> m_tvtEventManager;
};
