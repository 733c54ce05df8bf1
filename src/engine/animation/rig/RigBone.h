#pragma once

#include "engine/base/Matrix.h"
#include "engine/base/Ref.h"

#include <optional>

class Sprite;

// One bone of a playing rig. Its place is in the rig's space: world units from the rig's origin, with the rig's
// scale and flip applied. Divide by Rig::UnitsPerPixel for a place under a canvas.
class RigBone : public Object {
public:
    Vector2 Position() const { return Vector2(m_matrix.Position()); }
    float Rotation() const;
    // Negative in y when the bone is mirrored.
    Vector2 Scale() const;

    // Holds it at a place, whatever the animations say, from the rig's next update on.
    void Pin(Vector2 position) { m_pin = position; }
    void Unpin() { m_pin.reset(); }
    // Shown instead of the sprite that the skin gives it; an empty one brings that back.
    void SetSprite(Ref<Sprite> sprite) { m_sprite = std::move(sprite); }

private:
    friend class RigPlayer;

    Matrix m_matrix;
    float m_alpha = 1;
    std::optional<Vector2> m_pin;
    Ref<Sprite> m_sprite;
};
