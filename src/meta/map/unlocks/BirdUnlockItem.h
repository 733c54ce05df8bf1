#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

class Animator;
class Image;
class LocalizedRichText;
class SceneObject;

// One bird on its pedestal in the bird-unlock popup. It is authored locked.
class BirdUnlockItem : public Behaviour {
    DESCRIBED(BirdUnlockItem, Behaviour)

public:
    void SetUnlockLevel(int level);
    void AnimateUnlock(const SceneObject* particles);
    void ShowUnlocked(Color pedestal);

private:
    Ref<Animator> m_birdsLockedAnimator;
    Ref<SceneObject> m_birdsLocked;
    Ref<SceneObject> m_birdsUnlocked;
    Ref<SceneObject> m_unlockedCheckmark;
    Ref<LocalizedRichText> m_unlockAtLevelText;
    Ref<Image> m_levelPedestalImage;
};
