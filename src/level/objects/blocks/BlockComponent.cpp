/*
 * Draws a block according to its material and its remaining hitpoints. The base Setup calls the
 * SetupMaterial override, which colours the renderers from the view data and picks the sprite.
 * From then on OnDamageReceived picks the sprite again, and on its first call also spawns the
 * chips.
 */
#include "level/objects/blocks/BlockComponent.h"

#include "core/util/rules/BlockKinds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "level/objects/blocks/BlockDebris.h"
#include "level/objects/blocks/BlockTemplateVisual.h"

namespace {

constexpr float CrackedBelow = 0.6f;
// Lets blocks that are built edge to edge slide past each other.
constexpr float ColliderShrink = 0.999f;

} // namespace

DESCRIBE(BlockComponent) {
    OPTIONAL_FIELDS(debrisCrackParticle);
    FIELDS(blockOutlineSpriteRenderer);
    INJECTS(m_damageComponent, m_rendererComponent, m_collisionComponent);
}

bool BlockComponent::ShowCrack() const {
    // With 100 hitpoints at most, a block with 50 left looks cracked and one with 70 does not.
    // Jelly never does, whatever it has left.
    return m_damageComponent->Hitpoints() < CrackedBelow * m_damageComponent->MaxHitpoints() &&
           CurrentMaterial() != BlockMaterial::Jelly;
}

std::pair<Ref<Sprite>, Ref<Sprite>> BlockComponent::GetStickySprites() const {
    return viewData->StickySprites();
}

bool BlockComponent::UseStickySpriteRandomFlipping() const {
    return viewData->UseStickySpriteRandomFlipping();
}

Ref<Sprite> BlockComponent::GetFloatingSprite() const {
    return viewData->SpriteFloating();
}

Ref<SceneObject> BlockComponent::GetFloatingParticles() const {
    return viewData->ParticlesFloating();
}

void BlockComponent::Setup() {
    // The shrink multiplies the current size, so it must happen only on the first Setup; otherwise
    // each further one would make the collider smaller again.
    if (const auto box = m_collisionComponent->Collider2D().As<BoxCollider>(); box && !IsInitialized()) {
        box->SetSize(box->Size() * ColliderShrink);
    }
    Super::Setup();
}

void BlockComponent::OnDamageReceived(float) {
    // The amount of damage is not used. The sprite follows from the hitpoints, which must
    // therefore be lowered before this call.
    UpdateSprite();
    // The exchange returns the old value while setting the flag, so only the first damage gets
    // through.
    if (!std::exchange(m_wasCrashShown, true)) {
        SpawnDebris(debrisCrackParticle);
    }
}

void BlockComponent::SetupMaterial() {
    Super::SetupMaterial();
    const BlockMaterial material = CurrentMaterial();
    const Ref<SpriteRenderer> renderer = m_rendererComponent->SpriteRenderer();
    renderer->SetColor(viewData->GetSelfshadowColor(material));
    renderer->SetMaterial(viewData->GetElementMaterial(material));
    blockOutlineSpriteRenderer->SetColor(viewData->GetOutlineColor(material));
    // The block's material paints the outline with the view, in one quad.
    renderer->SetSecondColor(viewData->GetOutlineColor(material));
    UpdateSprite();
}

void BlockComponent::UpdateSprite() {
    m_rendererComponent->SpriteRenderer()->SetSprite(viewData->GetSprite(CurrentMaterial(), ShowCrack()));
}
