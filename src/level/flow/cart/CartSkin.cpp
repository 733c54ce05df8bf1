/*
 * Swaps the cart's sprites for those of a config, on start when a team event is enabled and the
 * player should take part in it. SetSkin hands each part to Dress, which leaves the part alone if
 * it or its new sprite is missing. The scales of the body and its decoration are set apart from
 * that, with or without a sprite.
 */
#include "level/flow/cart/CartSkin.h"

#include "backend/operations/ITeamVsTeamEventManager.h"

#include "core/util/logging/Debug.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

DESCRIBE(CartSkinConfig) {
    OPTIONAL_FIELDS(m_slingshotFront, m_slingshotBack, m_slingLeatherFront, m_slingLeatherBack, m_cartShadow,
                    m_cartBody, m_cartBodyDecoration, m_cartWheelFront, m_cartWheelBack);
    FIELDS(m_cartShadowOffset, m_cartBodyScale, m_cartBodyOffset, m_cartBodyDecorationScale,
           m_cartBodyDecorationOffset);
}

DESCRIBE(CartSkin) {
    FIELDS(m_themedSkin, m_cartShadow, m_cartBody, m_cartBodyDecoration, m_cartWheelsFront, m_cartWheelsBack);
    // A cart may lack the sling parts, but SetSkin uses the transforms of the body and its
    // decoration without a check, so those two must be there.
    OPTIONAL_FIELDS(m_slingshotFront, m_slingshotBack, m_slingLeatherFront, m_slingLeatherBack);
    INJECTS(m_teamVsTeamEventManager);
    METHODS(SetSkin);
}

namespace {

// The offset goes with the sprite, so a part that gets no new sprite isn't moved either. A part at
// (1, 2) with an offset of (0.5, 0) ends up at (1.5, 2).
void Dress(SpriteRenderer* part, const Ref<Sprite>& sprite, Vector3 offset = Vector3(0)) {
    if (!part || !sprite) return;
    part->SetSprite(sprite);
    part->GetTransform()->SetLocalPosition(part->GetTransform()->LocalPosition() + offset);
}

} // namespace

void CartSkin::OnStart() {
    if (m_teamVsTeamEventManager->AnyEventEnabled() && m_teamVsTeamEventManager->ShouldParticipatingInEvent()) {
        SetSkin(m_themedSkin);
    }
}

void CartSkin::SetSkin(Ref<CartSkinConfig> config) {
    // A missing config is logged and the cart keeps the look it has.
    if (!config) return Debug::LogError("CartSkinConfig is null");

    Dress(m_slingshotFront, config->m_slingshotFront);
    Dress(m_slingshotBack, config->m_slingshotBack);
    Dress(m_slingLeatherFront, config->m_slingLeatherFront);
    Dress(m_slingLeatherBack, config->m_slingLeatherBack);
    Dress(m_cartShadow, config->m_cartShadow, config->m_cartShadowOffset);
    Dress(m_cartBody, config->m_cartBody, config->m_cartBodyOffset);
    // Replaces the scale, unlike the offset, which is added.
    m_cartBody->GetTransform()->SetLocalScale(config->m_cartBodyScale);
    Dress(m_cartBodyDecoration, config->m_cartBodyDecoration, config->m_cartBodyDecorationOffset);
    m_cartBodyDecoration->GetTransform()->SetLocalScale(config->m_cartBodyDecorationScale);
    // One sprite serves all the front wheels, and another all the back ones; wheels have no
    // offset.
    for (const Ref<SpriteRenderer>& wheel : m_cartWheelsFront) {
        Dress(wheel, config->m_cartWheelFront);
    }
    for (const Ref<SpriteRenderer>& wheel : m_cartWheelsBack) {
        Dress(wheel, config->m_cartWheelBack);
    }
}
