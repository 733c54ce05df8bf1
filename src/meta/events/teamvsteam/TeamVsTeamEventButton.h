#pragma once

#include <memory>

#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/base/Delegate.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class Button;
class ClientOperationManager;
class Label;
class LocalizedRichText;
class RewardObjectFloater;
class SceneObjectFactory;
class TeamVsTeamEventManager;
class TeamVsTeamSpriteMapping;
struct TeamVsTeamEventResponse;

// The team-vs-team event on the map: the time left, a lock below the level it asks for, and a mark while the token
// doubler lasts. Pressed, it opens the popup that fits, asking the server first when what it knows is old. Tokens won
// in levels fly into it from the play button.
class TeamVsTeamEventButton : public Behaviour {
    DESCRIBED(TeamVsTeamEventButton, Behaviour)

public:
    using Event = std::shared_ptr<TeamVsTeamEventResponse>;

    void OnEventChanged(const Event& evt);
    void RefreshTime();
    void Lock();
    void OnButtonPress();
    void ShowEventPopup();
    void ShowStartPopup();
    void ShowInfoPopup();
    void ShowTooltip();
    void HideTooltip();
    // Ends once every token has landed, or at once without an event.
    Routine ParticleFlow(Delegate<> callback);

private:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override { m_disposables.Dispose(); }

    Ref<Button> m_button;
    Ref<Label> m_eventDurationText;
    // Hidden while the event is locked, when it has no time to show.
    Ref<SceneObject> m_timerRoot;
    Ref<SceneObject> m_lockRoot;
    Ref<SceneObject> m_tokenDoublerIcon;
    Ref<RewardObjectFloater> m_flyingTokenTemplate;
    Ref<Transform> m_flyingTokenContainer;
    Ref<Transform> m_playButton;
    float m_flyingTokenSpawnInterval = 0.3f;
    Ref<SceneObject> m_tooltip;
    Ref<LocalizedRichText> m_tooltipText;
    Ref<Button> m_toolTipCloseButton;
    Inject<TeamVsTeamEventManager> m_eventManager;
    Inject<ClientOperationManager> m_operationManager;
    Inject<TeamVsTeamSpriteMapping> m_spriteMapping;
    Inject<SceneObjectFactory> m_sceneObjectFactory;

    SubscriptionBag m_disposables;
    Event m_activeEvent;
    bool m_unlocked = false;
};
