#pragma once

#include <string>

#include "engine/async/Subscription.h"
#include "engine/scene/Behaviour.h"

class Image;
class Label;
class Slider;
class Sprite;

// One runner on the race's track: a slider from the start (1) to the finish, with an avatar and a name. Where lines
// read from the right, the name stands on the right and the runner races to a finish on the left.
class RaceEventParticipantUIElement : public Behaviour {
    DESCRIBED(RaceEventParticipantUIElement, Behaviour)

public:
    bool IsPlayer() const { return m_isPlayer; }
    // An animated move takes a quarter of a second, and a newer one cuts it short.
    void SetPosition(float position, float maximum, bool animate);
    void SetPlayerAvatar(const Ref<Sprite>& sprite);
    void SetPlayerName(const std::string& name);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    bool m_isPlayer = false;
    Ref<Slider> m_slider;
    Ref<Label> m_playerName;
    Ref<Image> m_playerAvatar;
    SubscriptionSlot m_animateTween;
};
