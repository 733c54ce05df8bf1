/*
 * Finds the skin of a live event and shows, finds or closes the cloud transition. When the context
 * starts, each configured skin registers its popups. The lookups by event and by manager end in
 * the lookup by name, so its rule for unskinned events holds for them too.
 */
#include "meta/events/skins/EventConfigurationManager.h"

#include "backend/responses/EventResponse.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/TypeInfo.h"
#include "level/flow/tokens/ICollectionEventManager.h"
#include "level/session/ICloudTransitionPopup.h"
#include "meta/events/skins/EventConfiguration.h"
#include "meta/events/teamvsteam/TeamVsTeamEventManager.h"
#include "meta/events/transition/CloudTransitionPopup.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupHost.h"

DESCRIBE(EventConfigurationManager) {
    FIELDS(m_configurations);
    INJECTS(m_tvtEventManager);
}

void EventConfigurationManager::OnContextStart() {
    for (const Ref<EventConfiguration>& configuration : m_configurations) {
        configuration->Initialize();
    }
}

Ref<EventConfiguration> EventConfigurationManager::GetEventConfiguration(const std::string& skinName) const {
    // Returns before the search, so a configuration that is itself named "default" would not be
    // found.
    if (skinName.empty() || skinName == "default") return nullptr;

    // The first match wins if two configurations share a name. An unknown name gives null, just as
    // an empty one does.
    const auto found = std::ranges::find(m_configurations, skinName, &EventConfiguration::SkinName);
    return found == m_configurations.end() ? nullptr : *found;
}

Ref<EventConfiguration> EventConfigurationManager::GetEventConfiguration(
    const std::shared_ptr<EventResponse>& event) const {
    // Both the event and its skin part may be null, and either way the answer is null.
    return event && event->EventSkinConfiguration ? GetEventConfiguration(event->EventSkinConfiguration->skin)
                                                  : nullptr;
}

Ref<IEventConfiguration> EventConfigurationManager::TryGetEventConfiguration(
    const ICollectionEventManager* manager) const {
    return manager ? GetEventConfiguration(manager->CollectionEvent()) : nullptr;
}

Ref<IEventConfiguration> EventConfigurationManager::TryGetEventConfiguration(const std::string& skinName) const {
    return GetEventConfiguration(skinName);
}

bool EventConfigurationManager::IsSeasonalTvsT() const {
    return m_tvtEventManager->AnyEventEnabled() && m_tvtEventManager->ShouldParticipatingInEvent();
}

Ref<ICloudTransitionPopup> EventConfigurationManager::ShowCloudTransition() {
    return PopupHost::Show(CloudTransitionType()).As<ICloudTransitionPopup>();
}

Ref<ICloudTransitionPopup> EventConfigurationManager::GetOpenCloudTransition() const {
    return PopupHost::GetOpenedPopup(CloudTransitionType()).As<ICloudTransitionPopup>();
}

void EventConfigurationManager::CloseIfCloudTransitionVisible() {
    // Tests for the interface instead of asking CloudTransitionType(), so a transition of either
    // type is closed even if the seasonal event began or ended after it was shown.
    for (const Ref<UI::Popup>& popup : PopupHost::VisiblePopups()) {
        if (popup.As<ICloudTransitionPopup>()) popup->Close();
    }
}

const TypeInfo& EventConfigurationManager::CloudTransitionType() const {
    return IsSeasonalTvsT() ? TypeOf<SeasonalCloudTransitionPopup>() : TypeOf<CloudTransitionPopup>();
}
