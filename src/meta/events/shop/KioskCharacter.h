#pragma once

#include <string>

#include "engine/async/Subscription.h"
#include "engine/reflect/Described.h"
#include "engine/scene/Behaviour.h"

class RigRenderer;
class TrackEntry;

// The kiosk's keeper: it idles, now and then with a second idle, invites while something can be bought, and
// celebrates a purchase.
class KioskCharacter : public Behaviour {
    DESCRIBED(KioskCharacter, Behaviour)

public:
    void InitCharacter(bool purchasable);
    void SetCelebration();
    void SetInvite();
    void SetIdle();
    void SetIdle2();
    // The second idle, between two and five seconds from now.
    void SetTimer();

private:
    void OnAwake() override;
    void OnDestroy() override;
    // Each time the second idle ends, however it ended, the next one is set.
    void OnAnimationEnded(TrackEntry& entry);

    Ref<RigRenderer> m_skeleton;
    std::string m_idle;
    std::string m_idle2;
    std::string m_celebration;
    std::string m_invite;
    SubscriptionBag m_disposables;
};
