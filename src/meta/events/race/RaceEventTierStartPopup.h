#pragma once

#include <memory>
#include <optional>

#include "backend/responses/RaceEventResponse.h"
#include "config/items/InventoryItems.h"
#include "engine/async/Subscription.h"
#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class Button;
class Inventory;
class Label;
class LocalizedRichText;
class SceneObjectFactory;

// Said once a tier begins: its number and, when the server gave some for joining, the unlimited lives, which fly to the
// lives counter when claimed.
class RaceEventTierStartPopup : public UI::Popup {
    DESCRIBED(RaceEventTierStartPopup, UI::Popup)

public:
    void Setup(const std::shared_ptr<RaceEventResponse>& evt);
    Routine TakeScreenshots(Ref<ILocalizationScreenshots> tool) override;

protected:
    void OnDestroy() override;

private:
    // The race's start bundle, when it holds unlimited lives.
    std::optional<InventoryItemBundle> HasUnlimitedLivesBundle() const;
    void ClaimUnlimitedLives(const InventoryItemBundle& bundle);

    Ref<SceneObject> m_startUnlimitedLives;
    Ref<Label> m_unlimitedLivesText;
    Ref<SceneObject> m_startRegular;
    Ref<LocalizedRichText> m_tierText;
    Ref<SceneObject> m_claimUnlimitedLives;
    Ref<SceneObject> m_tapAnywhereToContinue;
    Ref<Button> m_claimButton;
    Ref<Button> m_tapAnywhereButton;
    Ref<SceneObject> m_floaterPrefab;
    Inject<SceneObjectFactory> m_gameObjectFactory;
    Inject<Inventory> m_inventory;
    SubscriptionBag m_disposables;
};
