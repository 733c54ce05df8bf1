/*
 * Takes a cloud through its soft and solid states and through its death. TryClear goes through the
 * sibling DestroyComponent, which calls back OnDestroyed for the broken view and OnKilled for the
 * delayed removal. Anchoring a chain swaps look and layer, and m_lockedChainState keeps the soft
 * look for the way back.
 */
#include "level/objects/floating/CloudBlockComponent.h"

#include "core/events/EventManager.h"
#include "core/events/records/LevelObjectEvents.h"
#include "core/util/rules/BlockKinds.h"
#include "engine/async/Task.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "level/model/LevelObject.h"
#include "level/objects/blocks/BlockTemplateVisual.h"
#include "level/objects/chains/ChainManager.h"
#include "level/objects/destruction/DestroyComponent.h"

DESCRIBE(CloudBlockComponent) {
    FIELDS(viewData, m_destructionDelay);
    OPTIONAL_FIELDS(m_destroyView, m_spriteRenderer, m_outlineRenderer);
    INJECTS(m_rendererComponent);
}

bool CloudBlockComponent::TryClear(const LevelObject& levelObject, const ChainManager& chainManager) {
    const auto destroy = levelObject.GetLevelComponent<DestroyComponent>();
    if (!destroy || !levelObject.HasLevelComponent<CloudBlockComponent>() ||
        chainManager.IsAttachedToLockedChain(&levelObject)) {
        return false;
    }
    // A cloud that is already dying ignores this call, yet the answer is still true, so true
    // doesn't mean that this call killed it.
    destroy->DestroyObject();
    return true;
}

void CloudBlockComponent::Initialize() {
    // A renderer set in the data is kept; the search among the children is only the fallback.
    if (!m_spriteRenderer) {
        m_spriteRenderer = GetComponentInChildren<SpriteRenderer>();
    }
}

void CloudBlockComponent::OnDestroyed() {
    if (m_destroyView) {
        Instantiate(m_destroyView.Get(), GetTransform()->Position(), GetTransform()->Rotation());
    }
}

void CloudBlockComponent::OnKilled() {
    // The picture goes at once, but the object stays for m_destructionDelay seconds, 1 unless the
    // data says otherwise, before its removal is asked for.
    m_rendererComponent->SpriteRenderer()->SetEnabled(false);
    After(this, Seconds(m_destructionDelay),
          [this] { EventManager::Send(Event_LevelObjectDestroy(GetLevelObject())); });
}

void CloudBlockComponent::SetAsLockedChainAnchor() {
    constexpr BlockMaterial Solid = BlockMaterial::Indestructible;
    // Saved only the first time. A second call while anchored would otherwise store the solid look
    // as the original, and the cloud could never get its own back.
    if (!m_lockedChainState) {
        m_lockedChainState = {m_spriteRenderer->SharedMaterial(), m_spriteRenderer->GetSprite(),
                              m_spriteRenderer->GetColor()};
    }
    if (m_outlineRenderer) {
        m_outlineRenderer->SetEnabled(true);
        m_outlineRenderer->SetColor(viewData->GetOutlineColor(Solid));
    }
    Show({viewData->GetElementMaterial(Solid), viewData->GetSprite(Solid, false), viewData->GetSelfshadowColor(Solid)});
    // The layer decides who finds the cloud: on "Block" it is out of ClearCloudComponent's search,
    // while a blast reaches it on either layer.
    GetSceneObject()->SetLayer("Block");
}

void CloudBlockComponent::UnsetLockedChainAnchor() {
    // A cloud that was never anchored has no saved look and keeps its present one, but its outline
    // and layer are set all the same.
    if (m_lockedChainState) {
        Show(*m_lockedChainState);
    }
    if (m_outlineRenderer) {
        m_outlineRenderer->SetEnabled(false);
    }
    GetSceneObject()->SetLayer("OnlyBlockCollision");
}

void CloudBlockComponent::Show(const OriginalState& look) {
    m_spriteRenderer->SetMaterial(look.originalMaterial);
    m_spriteRenderer->SetSprite(look.originalSprite);
    m_spriteRenderer->SetColor(look.originalColor);
}
