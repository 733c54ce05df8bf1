/*
 * Settles its target and camera once at the start, then each frame takes the target's position to
 * the screen and from there to a place for the element. While either is missing, the element stays
 * where it is.
 */
#include "ui/widgets/UIFollowObject.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

DESCRIBE(UIFollowObject) {
    FIELDS(targetName);
    OPTIONAL_FIELDS(target, ingameCamera);
}

void UIFollowObject::OnStart() {
    // The name is looked up only here, so an object that appears under it later is not picked up.
    if (const Ref<SceneObject> named = target ? nullptr : Scenes::Find(targetName)) {
        target = named->GetTransform();
    }
    if (!ingameCamera) {
        ingameCamera = Camera::Main();
    }
}

void UIFollowObject::OnFrame() {
    if (target && ingameCamera) {
        const Vector2 onScreen(ingameCamera->WorldToScreen(target->Position()));
        GetTransform()->SetPosition2D(Canvas::Above(this)->ScreenToWorld(onScreen));
    }
}
