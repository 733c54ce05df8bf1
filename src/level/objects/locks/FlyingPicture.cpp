/*
 * Puts a copy of a template under the level UI's moving goals, gives it the skin of a lock variant
 * and places it by its anchors.
 */
#include "level/objects/locks/FlyingPicture.h"

#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "level/hud/LevelUI.h"
#include "level/objects/animation/AnimationSkeletonController.h"
#include "level/objects/locks/Lock.h"

FlyingPicture::FlyingPicture(const SceneObject* original, const LevelUI& ui, LockVariant variant, Vector2 place)
    : m_picture(Instantiate(original, ui.DynamicLevelGoals())) {
    Animations().SetSkin(Lock::VariantToSkin(variant));
    MoveTo(place);
}

FlyingPicture::~FlyingPicture() {
    Destroy(m_picture);
}

void FlyingPicture::MoveTo(Vector2 place) const {
    if (m_picture) {
        // Both anchors get the same point, so the picture sits at that fraction of its parent:
        // (0.5, 0.5) is the middle.
        RectTransform::Of(m_picture.Get())->SetAnchors(place, place);
    }
}

AnimationSkeletonController& FlyingPicture::Animations() const {
    // The result is dereferenced unchecked, so the template must hold a controller, active or not.
    return *m_picture->GetComponentInChildren<AnimationSkeletonController>(Inactive::Include);
}
