/*
 * Decides whether an object may be hit during the lock: it passes if it or an ancestor is
 * whitelisted, or if it sits in an open pause menu.
 */
#include "tutorial/TutorialInputBlocker.h"

#include "core/util/scene/SceneObjectExtensions.h"
#include "level/hud/pause/UIPauseMenu.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/pointer/Raycaster.h"

bool TutorialInputBlocker::FilterRaycast(const RaycastHit& hit) {
    return hit.object && CheckInputPassTutorialElement(*hit.object);
}

bool TutorialInputBlocker::CheckInputPassTutorialElement(const SceneObject& object) {
    if (!WhiteListElements().empty()) {
        // Climbs from the object to the root, so listing a button also admits the label inside it.
        for (const Transform* level = object.GetTransform(); level; level = level->Parent()) {
            for (TutorialTargetElement& element : WhiteListElements()) {
                const Ref<SceneObject> allowed = element.GetSceneObject();
                if (allowed && allowed.Get() == level->GetSceneObject()) return true;
            }
        }
    }
    // Asked even when the list is empty, so that a lock cannot shut the player out of the open
    // pause menu.
    const Ref<UIPauseMenu> pauseMenu = object.GetTransform()->GetComponentInParent<UIPauseMenu>();
    return pauseMenu && pauseMenu->PauseMenuOpen();
}
