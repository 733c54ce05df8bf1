#pragma once

#include <memory>
#include <vector>

#include "backend/responses/RaceEventResponse.h"
#include "engine/async/Subject.h"
#include "engine/async/Subscription.h"
#include "engine/inject/Inject.h"
#include "ui/popups/Popup.h"

class Button;
class ClientOperationManager;
class LocalizedRichText;
class RaceEventAssetReferences;
class RaceEventManager;
class TimeCounter;
class ZarroPlumeAnimationController;

// Brings the player into the race, or into its next tier: the time left, the number of levels, the tier's tag, which
// goes up after a place on the podium, and Zarro Plume, who greets or cheers. Its ok joins or starts the tier.
class RaceEventStartPopup : public UI::Popup {
    DESCRIBED(RaceEventStartPopup, UI::Popup)

public:
    using Event = std::shared_ptr<RaceEventResponse>;

    void Setup(const Event& evt, bool requestTooltipOnClose);
    // Once, when the whole start is over.
    Observable<> StartFlowCompleted() const { return m_startFlowCompleted; }
    void BackButtonPress() override;

    int CurrentTierIndex() const;
    int NextTierIndex() const;

protected:
    void OnAwake() override;
    void OnAppeared() override;
    void OnDestroy() override;

private:
    void SetupOkButtons();
    void SetTier();
    void SetEventDuration();
    void SetEventRaceCount();
    void SetZarroPlumeAnimation();
    Routine Promote();
    void OnOkPressed();
    void OnEventJoined(const Event& evt);
    void SetButtonsState(bool interactable);
    void CompleteStartFlow();
    void HandleNetworkError();

    Ref<SceneObject> m_regularOkButton;
    Ref<SceneObject> m_infiniteLivesOkButton;
    std::vector<Ref<Button>> m_okButtons;
    std::vector<Ref<Button>> m_closeButtons;
    Ref<Button> m_infoButton;
    Ref<TimeCounter> m_eventDuration;
    Ref<LocalizedRichText> m_introText;
    Ref<LocalizedRichText> m_tierText;
    std::vector<Ref<SceneObject>> m_tierTags;
    Ref<SceneObject> m_tierVfx;
    Ref<SceneObject> m_tierVfxPre;
    Ref<ZarroPlumeAnimationController> m_zarroPlume;
    Inject<RaceEventManager> m_raceEventManager;
    Inject<ClientOperationManager> m_operationManager;
    Inject<RaceEventAssetReferences> m_raceEventAssets;

    Event m_event;
    Subject<> m_startFlowCompleted;
    Subject<> m_backButtonPress;
    SubscriptionSlot m_popupOpen;
    SubscriptionBag m_disposables;
    bool m_flowCompleted = false;
};
