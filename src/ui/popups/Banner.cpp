/*
 * Closing deactivates the object without destroying it, ready for reuse.
 */
#include "ui/popups/Banner.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

DESCRIBE(Banner) {}

void Banner::Close() {
    GetSceneObject()->SetActive(false);
}
