#pragma once

#include "engine/async/Observable.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class BrewerManager;
class Button;
class RewardObjectFloater;
class SceneObjectFactory;
class Transform;

// The brewer's potion on the map. It explains the bonus, and flies to the play button before a level.
class BrewerButton : public Behaviour {
    DESCRIBED(BrewerButton, Behaviour)

public:
    // Completes when the potion has arrived at that point of the world, or at once without one.
    Observable<> RunFloater(Vector3 target);

private:
    void OnStart() override;
    void Init();

    Ref<Button> m_button;
    Ref<Transform> m_potionPosition;
    Ref<Transform> m_potionRoot;
    Inject<BrewerManager> m_eventManager;
    Inject<SceneObjectFactory> m_sceneObjectFactory;

    Ref<RewardObjectFloater> m_insantiatedFloater;
};
