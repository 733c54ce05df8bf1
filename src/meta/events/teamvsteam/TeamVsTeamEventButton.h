#pragma once

#include <memory>

#include "backend/responses/TeamVsTeamEventResponse.h"
#include "engine/async/Task.h"
#include "engine/base/Delegate.h"
#include "engine/inject/Inject.h"
#include "meta/events/EventButtonBase.h"

class ClientOperationManager;
class LocalizedRichText;
class RewardObjectFloater;
class TeamVsTeamEventManager;
class TeamVsTeamSpriteMapping;

// The team-vs-team event on the map: the time left, a lock below the level it asks for, and a mark while the token
// doubler lasts. Pressed, it opens the popup that fits, asking the server first when what it knows is old. Tokens won
// in levels fly into it from the play button, each once, even when the map is left on the way.
class TeamVsTeamEventButton : public EventButtonBase<TeamVsTeamEventResponse> {
    DESCRIBED(TeamVsTeamEventButton, EventButtonBehaviour)

public:
    EventPointer Event() const override;
    Observable<EventPointer> EventObservable() const override;
    // Its tokens are counted by the event's manager.
    int LastEventScore() const override { return 0; }
    void SetLastEventScore(int /*score*/) override {}
    int PendingScore() const override;

    void OnEventChanged(const EventPointer& evt);
    void RefreshTime();
    void Lock();
    void OnButtonPress() override;
    void ShowEventPopup();
    void ShowStartPopup();
    void ShowInfoPopup();
    void ShowTooltip();
    void HideTooltip();
    // Ends once every token has landed, or at once without an event.
    Routine ParticleFlow(Delegate<> callback);

protected:
    void OnAwake() override;
    void OnStart() override;
    TimeSpan GetTimeDurationTillEnd(const EventPointer& evt) const override;
    std::string GetScoreString(const EventPointer& /*evt*/) const override { return ""; }
    bool ShouldEnable(const EventPointer& evt) const override;
    // The lock and the tooltip follow each new event.
    void ApplyEventConfigurationEvent(const EventPointer& evt) override;
    bool PendingParticleFlow() const override { return false; }
    void OnParticleFlowEnded() override {}
    void SetLastScore(Label& /*target*/) override {}

private:
    Ref<SceneObject> m_lockRoot;
    Ref<SceneObject> m_tokenDoublerIcon;
    Ref<RewardObjectFloater> m_flyingTokenTemplate;
    Ref<Transform> m_flyingTokenContainer;
    float m_flyingTokenSpawnInterval = 0.3f;
    // Hidden while the event is locked, when it has no time to show.
    Ref<SceneObject> m_timerRoot;
    Ref<SceneObject> m_tooltip;
    Ref<LocalizedRichText> m_tooltipText;
    Ref<Button> m_toolTipCloseButton;
    Inject<TeamVsTeamEventManager> m_eventManager;
    Inject<ClientOperationManager> m_operationManager;
    Inject<TeamVsTeamSpriteMapping> m_spriteMapping;

    EventPointer m_activeEvent;
    bool m_unlocked = false;
};
