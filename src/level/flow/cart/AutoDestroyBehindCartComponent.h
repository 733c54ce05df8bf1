#pragma once

#include "level/model/LevelObject.h"
#include "level/model/LevelObjectComponent.h"

class Cart;
class DestroyComponent;
class GameDatabase;

// From the first hit of a bird on, destroys its object when that has fallen behind the cart.
class AutoDestroyBehindCartComponent : public LevelObjectComponent, public IFirstBirdHit {
    DESCRIBED(AutoDestroyBehindCartComponent, LevelObjectComponent)

public:
    void Initialize() override;
    void StartLevelObject() override;
    void Tick() override;
    void OnFirstBirdHit() override;

private:
    Inject<GameDatabase> m_gameDatabase;
    Inject<Cart> m_cart;
    InjectSibling<DestroyComponent> m_destroyComponent;
    bool m_activate = false;
};
