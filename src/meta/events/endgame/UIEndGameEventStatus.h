#pragma once

#include <memory>

#include "backend/responses/LeagueEventResponse.h"
#include "core/util/rules/LevelType.h"
#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/base/Delegate.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "meta/map/play/GenericPlayButton.h"

class Button;
class ClipPlayer;
class EndGameEventManager;
class Label;
class LocalizedRichText;
class SceneObjectFactory;
class Transform;

// The challenge's play button: it shows the number of the next challenge level, the points plus one, and plays the
// saga level that the challenge draws for it.
class EndGameEventPlayButton : public GenericPlayButton {
    DESCRIBED(EndGameEventPlayButton, GenericPlayButton)

public:
    int GetNextLevelIndex() const override;
    void UpdateLevelNumber(int level, bool withEffects, LevelDifficultyTag tag) override;

protected:
    void LoadLevel(int level) override;

private:
    Ref<LocalizedRichText> m_localizedText;
    Ref<SceneObject> m_levelChangeParticles;
    Ref<ClipPlayer> m_levelChangeClip;
    Inject<EndGameEventManager> m_endGameEventManager;
};

// The challenge's strip on the map: the player's points, the time left, a button to its screen, and its play button.
// They show the event's figures at once; after a won challenge level a token flies in for each point, and then the
// level's number sparkles.
class UIEndGameEventStatus : public Behaviour {
    DESCRIBED(UIEndGameEventStatus, Behaviour)

public:
    // Flies the new points into it, and calls back when they have landed.
    void OnEndGameEventUpdated(Delegate<> onDone);
    void UpdateEndGameEvent(LevelType levelType);

private:
    void OnAwake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void UpdateUI();
    void Setup();
    void UpdateTimer();
    void OnClickButton();
    Routine UpdateScoreProgress(int gain, Delegate<> onDone);
    void SpawnFlyer(Delegate<> onArrival);

    Ref<EndGameEventPlayButton> m_playButton;
    Ref<Label> m_eventDurationText;
    Ref<Button> m_button;
    Ref<Label> m_score;
    float m_flyingSpawnInterval = 0.01F;
    Ref<SceneObject> m_rewardObjectFloaterTemplate;
    Ref<Transform> m_flyingXPContainer;
    Ref<Transform> m_flyingXPStart;
    Ref<Transform> m_flyingXPTarget;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<EndGameEventManager> m_endGameEventManager;

    bool m_isEventActive = false;
    std::shared_ptr<EndGameEventResponse> m_activeEvent;
    SubscriptionBag m_disposables;
};
