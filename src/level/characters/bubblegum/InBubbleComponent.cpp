/*
 * Answers which bubble holds an object, and on release moves the object under the current
 * checkpoint and forgets the bubble.
 */
#include "level/characters/bubblegum/InBubbleComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "level/characters/bubblegum/BubbleGumComponent.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/LevelObject.h"

DESCRIBE(InBubbleComponent) {
    INJECTS(m_gameManager);
}

Ref<BubbleGumComponent> InBubbleComponent::BubbleOf(const LevelObject& object) {
    const Ref<InBubbleComponent> inside = object.GetLevelComponent<InBubbleComponent>();
    // Null both for objects without this component and for those already released.
    return inside ? inside->Bubble() : nullptr;
}

void InBubbleComponent::Release() {
    GetTransform()->SetParent(m_gameManager->CurrentCheckpoint()->GetTransform());
    m_bubbleGumComponent = nullptr;
}
