#pragma once

#include "engine/async/Ease.h"
#include "engine/inject/Inject.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Behaviour.h"

class Bird;
class BirdController;
class GameManager;
class LevelObject;

// An edge of the playfield. Level objects and debris that stay in it are removed, and birds are removed or sent back.
class KillZone : public Behaviour, public IContactListener, public IContactStayListener {
    DESCRIBED(KillZone, Behaviour)

public:
    enum class KillZoneDirection { Left, Right, Top, Bottom };
    enum class BirdInteractionMode { None, Kill, Bounce };

    KillZoneDirection Direction() const { return m_direction; }
    BirdInteractionMode BirdMode() const { return birdInteractionMode; }
    // On the damage that an object does itself by hitting the zone.
    float DamageMultiplier() const { return damageMultiplier; }
    // Whether the zone at the right edge lies within that radius of the point, among the first five zones there.
    static bool IsNearRightEdge(Vector2 point, float radius);

    void BounceBird(Bird* bird);

private:
    void OnContactStay(const Collision& collision) override { Check(collision.otherObject); }
    void OnTriggerStay(const Collision& collision) override { Check(collision.otherObject); }
    void OnTriggerExit(const Collision& collision) override;
    void Check(SceneObject* other);
    bool IsWorking() const;
    void CheckBird(Bird& bird);
    void CheckLevelObject(LevelObject& levelObject) const;

    KillZoneDirection m_direction = KillZoneDirection::Left;
    // It also works while the cart rolls on.
    bool IsCart = false;
    bool killOthers = true;
    bool killDebris = true;
    BirdInteractionMode birdInteractionMode = BirdInteractionMode::None;
    float damageMultiplier = 1;
    Inject<GameManager> m_gameManager;
    Inject<BirdController> m_birdController;
    bool m_ignoreBird = false;
};

ENUM_NAMES(KillZone::KillZoneDirection, Left, Right, Top, Bottom)
ENUM_NAMES(KillZone::BirdInteractionMode, None, Kill, Bounce)
