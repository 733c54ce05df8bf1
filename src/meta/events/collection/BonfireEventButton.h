#pragma once

#include <string>

#include "engine/async/Subscription.h"
#include "engine/async/Task.h"
#include "engine/async/Tween.h"
#include "engine/base/Delegate.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"

class BonfireEventManager;
class Button;
class CoreProgressBase;
class IUserPrefs;
class Label;
class RectTransform;
class SceneObjectFactory;
class Transform;
struct CollectionEventResponse;
namespace PaddockMeta {
class PlayerProfile;
}

// The bonfire's button on the map: the time left and the player's place in the group. After a won level the leaves
// fly into it from the play button, and an arrow rises when the place has improved since it was last shown.
class BonfireEventButton : public Behaviour {
    DESCRIBED(BonfireEventButton, Behaviour)

public:
    static constexpr const char* LAST_EVENT_ID_KEY = "last_bonfire_event";
    static constexpr const char* LAST_EVENT_POS_KEY = "last_bonfire_position";
    static constexpr const char* LAST_EVENT_LEVEL_KEY = "last_bonfire_level";

    // Calls back once the last leaf has landed, before the arrow has risen.
    void StartParticleFlow(Delegate<> onDone);
    void OnButtonPress();

private:
    using Event = std::shared_ptr<CollectionEventResponse>;

    void OnStart() override;
    void OnDestroy() override;
    Routine ParticleFlow(Delegate<> onDone);
    void SetLastPosition();
    void OnEventChanged(const Event& event);
    void StartTimer(const Event& event);
    bool PendingParticleFlow() const;
    void SetRanking(const Event& event);
    // -1 when the player is not on the board.
    int IndexOf(const Event& event) const;
    bool HasGainedPosition(const Event& event) const;
    void AnimatePositionGain(const Event& event);
    void SetLastState(const Event& event);
    // The event and the place that were stored last, -1 for none.
    std::string LastBonfireEventId() const;
    int LastBonfirePosition() const;

    Ref<Button> m_button;
    Ref<Label> m_durationLeft;
    Ref<Label> m_ranking;
    Ref<RectTransform> m_arrow;
    Ref<SceneObject> m_leafFloater;
    Ref<Transform> m_playButton;
    Ref<Transform> m_particleRoot;
    Inject<SceneObjectFactory> m_sceneObjectFactory;
    Inject<BonfireEventManager> m_bonfireEvent;
    Inject<PaddockMeta::PlayerProfile> m_playerProfile;
    Inject<IUserPrefs> m_userPrefs;
    Inject<CoreProgressBase> m_progress;

    SubscriptionBag m_disposables;
    SubscriptionBag m_timer;
    Vector2 m_origArrowPos{0};
    Tween m_arrowTweenId;
    // A flow has ended, so the board's place is the one to show.
    bool m_completed = false;
};
