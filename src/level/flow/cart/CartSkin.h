#pragma once

#include "engine/base/Vector.h"
#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DataAsset.h"

#include <vector>

class Sprite;
class SpriteRenderer;
class ITeamVsTeamEventManager;

// The pictures of one look of the cart. Offsets are added to where the parts stand.
class CartSkinConfig : public DataAsset {
    DESCRIBED(CartSkinConfig, DataAsset)

public:
    Ref<Sprite> m_slingshotFront;
    Ref<Sprite> m_slingshotBack;
    Ref<Sprite> m_slingLeatherFront;
    Ref<Sprite> m_slingLeatherBack;
    Ref<Sprite> m_cartShadow;
    Vector3 m_cartShadowOffset{0};
    Ref<Sprite> m_cartBody;
    Vector3 m_cartBodyScale{1};
    Vector3 m_cartBodyOffset{0};
    Ref<Sprite> m_cartBodyDecoration;
    Vector3 m_cartBodyDecorationScale{1};
    Vector3 m_cartBodyDecorationOffset{0};
    Ref<Sprite> m_cartWheelFront;
    Ref<Sprite> m_cartWheelBack;
};

// Dresses the cart for a team-versus-team event that the player takes part in.
class CartSkin : public Behaviour {
    DESCRIBED(CartSkin, Behaviour)

public:
    // A part that the skin has no picture for keeps its own.
    void SetSkin(Ref<CartSkinConfig> config);

private:
    void OnStart() override;

    Ref<CartSkinConfig> m_themedSkin;
    Ref<SpriteRenderer> m_slingshotFront;
    Ref<SpriteRenderer> m_slingshotBack;
    Ref<SpriteRenderer> m_slingLeatherFront;
    Ref<SpriteRenderer> m_slingLeatherBack;
    Ref<SpriteRenderer> m_cartShadow;
    Ref<SpriteRenderer> m_cartBody;
    Ref<SpriteRenderer> m_cartBodyDecoration;
    std::vector<Ref<SpriteRenderer>> m_cartWheelsFront;
    std::vector<Ref<SpriteRenderer>> m_cartWheelsBack;
    Inject<ITeamVsTeamEventManager> m_teamVsTeamEventManager;
};
