#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "level/model/data/ComponentRecords.h"

class AnimationSkeletonController;
class LevelUI;
class SceneObject;

// The picture of a key or a lock that crosses the screen in front of the level. Places are viewport points.
class FlyingPicture {
public:
    FlyingPicture(const SceneObject* original, const LevelUI& ui, LockVariant variant, Vector2 place);
    FlyingPicture(const FlyingPicture&) = delete;
    FlyingPicture& operator=(const FlyingPicture&) = delete;
    // Takes it off the screen, so it goes with its flight however that ends.
    ~FlyingPicture();

    void MoveTo(Vector2 place) const;
    AnimationSkeletonController& Animations() const;

private:
    Ref<SceneObject> m_picture;
};
