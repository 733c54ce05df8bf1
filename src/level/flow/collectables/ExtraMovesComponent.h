#pragma once

#include "level/model/LevelObjectComponent.h"
#include "level/objects/destruction/IDestroyable.h"

#include "engine/async/Task.h"
#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"

#include <vector>

class Animator;
class CollisionComponent;
class DestroyComponent;
class GameManager;
class ICheatManager;
class LevelUI;
class PhysicsComponent;
class SpriteRenderer;

// A block that is worth a move. Once destroyed it shows itself, flies in an arc to the middle of the view and hands
// over to the popup that carries the move to the counter. The level waits for all of that.
class ExtraMovesComponent : public LevelObjectComponent, public IDestroyable {
    DESCRIBED(ExtraMovesComponent, LevelObjectComponent)

public:
    void OnDestroyed() override;
    void OnCollectMysteryBox();
    void LateTick() override;
    void Dispose() override { ReleaseLevel(); }

private:
    Routine WaitForAnimation();
    void StartAnimation(Vector2 target);
    void Arrive();
    void OnPopupClosed();
    void ReleaseLevel();

    Ref<Animator> animator;
    float flyAnimDuration = 1.5f;
    float flyArcHeight = 7;
    float scaleInMiddle = 4;
    float animDurationBeforeCollect = 4;
    std::vector<Ref<SpriteRenderer>> m_childsSpriteRenderers;
    Inject<ICheatManager> m_cheatManager;
    Inject<LevelUI> m_ui;
    Inject<GameManager> m_gameManager;
    InjectSibling<PhysicsComponent> m_physicsComponent;
    InjectSibling<CollisionComponent> m_collisionComponent;
    InjectSibling<DestroyComponent> m_destroyComponent;

    float time = 0;
    Vector2 startPosition{0};
    Vector2 endPosition{0};
    float startRotation = 0;
    float startScale = 1;
    bool isAnimating = false;
    bool m_holdsLevel = false;
};
