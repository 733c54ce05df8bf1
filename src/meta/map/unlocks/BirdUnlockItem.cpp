/*
 * Switches one bird's view away from its authored locked state, either by an animation with
 * particles or straight to the unlocked look. UnlockBirdsPopup sets the level text first and then
 * calls at most one of the two.
 */
#include "meta/map/unlocks/BirdUnlockItem.h"

#include "engine/animation/animator/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "ui/localization/labels/LocalizedRichText.h"

DESCRIBE(BirdUnlockItem) {
    FIELDS(m_birdsLockedAnimator, m_birdsLocked, m_birdsUnlocked, m_unlockedCheckmark, m_unlockAtLevelText,
           m_levelPedestalImage);
}

void BirdUnlockItem::SetUnlockLevel(int level) {
    m_unlockAtLevelText->SetArgument("level", level);
}

void BirdUnlockItem::AnimateUnlock(const SceneObject* particles) {
    m_birdsLockedAnimator->SetTrigger("Show");
    // The particles hang under the locked animator's transform, ahead of its other children.
    Instantiate(particles, m_birdsLockedAnimator->GetTransform())->GetTransform()->SetAsFirstSibling();
}

void BirdUnlockItem::ShowUnlocked(Color pedestal) {
    m_birdsLockedAnimator->SetEnabled(false);
    m_birdsLocked->SetActive(false);
    m_birdsUnlocked->SetActive(true);
    m_unlockedCheckmark->SetActive(true);
    m_unlockAtLevelText->GetSceneObject()->SetActive(false);
    m_levelPedestalImage->SetColor(pedestal);
}
