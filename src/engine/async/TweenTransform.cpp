/*
 * Provides the tweens that move, scale and turn a transform or lead it along a path. Each one
 * hands `MakeFor` a function that runs when the tween starts, reads the transform as it is then,
 * and returns the step that writes a value for each eased progress. Vectors go through a getter
 * and setter pair, rotation through a start angle and a total turn, and paths through a polyline
 * measured in advance.
 */
#include "engine/async/Tween.h"

#include "engine/base/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace {

using Step = std::function<void(float)>;

// One of a transform's vectors.
struct Channel {
    // Pointers to a getter and its matching setter; both must name the same vector, or the tween
    // would start from one and write another.
    Vector3 (Transform::*read)() const;
    void (Transform::*write)(Vector3);

    // The outer function is called at the start and fixes `from`; the inner one runs in each step.
    // It writes the whole vector, so it overwrites what a single-axis tween on the same vector
    // wrote earlier in the frame.
    std::function<Step(Transform&)> To(Vector3 to) const {
        return [*this, to](Transform& target) -> Step {
            return [*this, &target, to, from = (target.*read)()](float k) {
                (target.*write)(k == 1 ? to : Math::LerpUnclamped(from, to, k));
            };
        };
    }

    // Leaves the other axes to whoever else changes them.
    std::function<Step(Transform&)> AxisTo(int axis, float to) const {
        return [*this, axis, to](Transform& target) -> Step {
            return [*this, &target, axis, to, from = (target.*read)()[axis]](float k) {
                // Read afresh in each step, so that an X and a Y tween can run together; a vector
                // kept from the start would put the other axis back.
                Vector3 value = (target.*read)();
                value[axis] = k == 1 ? to : Math::LerpUnclamped(from, to, k);
                (target.*write)(value);
            };
        };
    }
};

constexpr int AxisX = 0;
constexpr int AxisY = 1;
constexpr Channel WorldPosition{&Transform::Position, &Transform::SetPosition};
constexpr Channel LocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel LocalScale{&Transform::LocalScale, &Transform::SetLocalScale};

// `degrees` is the whole turn, not the target angle, and is not wrapped: 720 goes round twice. The
// rotation is read once, so changes made by others during the tween are overwritten.
Step Turn(Transform& target, float degrees) {
    return [&target, degrees, from = target.LocalRotation()](float k) { target.SetLocalRotation(from + degrees * k); };
}

// Bezier segments as a fine polyline, to be walked by length.
class MeasuredPath {
public:
    explicit MeasuredPath(const std::vector<Vector3>& points) {
        if (points.empty() || points.size() % 4 != 0) {
            throw std::invalid_argument("A tween's path needs four points for each segment.");
        }
        for (std::size_t first = 0; first < points.size(); first += 4) {
            // Both ends are sampled, giving 49 samples for a segment. Where two segments join, the
            // end of one equals the start of the next and `Append` keeps it once, so two joined
            // segments of distinct samples give 97 points. If they do not meet, a straight stretch
            // bridges the gap.
            for (int sample = 0; sample <= SamplesPerSegment; ++sample) {
                Append(PointOn(&points[first], static_cast<float>(sample) / SamplesPerSegment));
            }
        }
    }

    void Place(Transform& target, float fraction, bool orient) const {
        // When all samples coincide, a single point remains, with no stretch to interpolate on and
        // no direction to face. There is at least one, as the constructor refuses an empty path.
        if (m_points.size() < 2) return target.SetPosition(m_points.front());
        const float distance = fraction * m_distances.back();
        // Leaving out the first and last entries keeps the index between 1 and the last, so `index
        // - 1` is valid even when an ease goes below 0 or above 1. With distances 0, 2, 5, 9 and a
        // fraction of 0.5, the distance is 4.5, the index is 2, and the place is 2.5 / 3 of the
        // way along that stretch.
        const auto next = std::lower_bound(m_distances.begin() + 1, m_distances.end() - 1, distance);
        const auto index = static_cast<std::size_t>(next - m_distances.begin());
        const float along = Math::InverseLerp(m_distances[index - 1], m_distances[index], distance);
        target.SetPosition(Math::Lerp(m_points[index - 1], m_points[index], along));
        // The angle is that of the current stretch, so it changes in small jumps from one stretch
        // to the next.
        if (orient) target.SetRotation(Math::AngleOf(Vector2(m_points[index] - m_points[index - 1])));
    }

private:
    // More samples follow the curve more closely, but lengthen both lists, which are copied with
    // the path.
    static constexpr int SamplesPerSegment = 48;

    // The cubic Bezier formula; at 0 and 1 it gives the first and last control exactly, which is
    // what lets joined segments share a point.
    static Vector3 PointOn(const Vector3* controls, float t) {
        const float u = 1 - t;
        return u * u * u * controls[0] + 3 * u * u * t * controls[1] + 3 * u * t * t * controls[2] +
               t * t * t * controls[3];
    }

    // Skipping a repeated point avoids a stretch without length or direction.
    void Append(Vector3 point) {
        if (!m_points.empty() && m_points.back() == point) return;
        m_distances.push_back(m_points.empty() ? 0 : m_distances.back() + Math::Distance(m_points.back(), point));
        m_points.push_back(point);
    }

    std::vector<Vector3> m_points;
    // The length walked up to the point of the same index. It starts at 0 and never decreases, as
    // the binary search in `Place` requires.
    std::vector<float> m_distances;
};

} // namespace

// The tween ends with the transform's object, so its steps may hold the transform itself.
Tween Tween::MakeFor(TweenTarget target, float seconds, std::function<Step(Transform&)> begin) {
    Transform* transform = target.transform;
    // The scene object becomes the owner, so `CancelAll` and `IsTweening` find these tweens by it
    // and not by the transform.
    return Make(transform->GetSceneObject(), seconds, [transform, begin] { return begin(*transform); });
}

Tween Tween::Move(TweenTarget target, Vector3 to, float seconds) {
    return MakeFor(target, seconds, WorldPosition.To(to));
}

Tween Tween::MoveX(TweenTarget target, float to, float seconds) {
    return MakeFor(target, seconds, WorldPosition.AxisTo(AxisX, to));
}

Tween Tween::MoveY(TweenTarget target, float to, float seconds) {
    return MakeFor(target, seconds, WorldPosition.AxisTo(AxisY, to));
}

Tween Tween::MoveLocal(TweenTarget target, Vector3 to, float seconds) {
    return MakeFor(target, seconds, LocalPosition.To(to));
}

Tween Tween::MoveLocalX(TweenTarget target, float to, float seconds) {
    return MakeFor(target, seconds, LocalPosition.AxisTo(AxisX, to));
}

Tween Tween::MoveLocalY(TweenTarget target, float to, float seconds) {
    return MakeFor(target, seconds, LocalPosition.AxisTo(AxisY, to));
}

Tween Tween::Scale(TweenTarget target, Vector3 to, float seconds) {
    return MakeFor(target, seconds, LocalScale.To(to));
}

Tween Tween::Scale(TweenTarget target, float to, float seconds) {
    return Scale(target, Vector3(to), seconds);
}

Tween Tween::ScaleX(TweenTarget target, float to, float seconds) {
    return MakeFor(target, seconds, LocalScale.AxisTo(AxisX, to));
}

Tween Tween::ScaleY(TweenTarget target, float to, float seconds) {
    return MakeFor(target, seconds, LocalScale.AxisTo(AxisY, to));
}

Tween Tween::Rotate(TweenTarget target, float toDegrees, float seconds) {
    return MakeFor(target, seconds, [toDegrees](Transform& transform) {
        // The difference is taken at the start, after any delay. From 350 to 10 degrees it is 20,
        // so the tween runs up to 370, the same heading, instead of turning back by 340.
        return Turn(transform, Math::DeltaAngle(transform.LocalRotation(), toDegrees));
    });
}

// The target angle is fixed at the start, so looping a turn of 90 degrees repeats the same quarter
// instead of adding up.
Tween Tween::RotateBy(TweenTarget target, float degrees, float seconds) {
    return MakeFor(target, seconds, [degrees](Transform& transform) { return Turn(transform, degrees); });
}

Tween Tween::MoveAlongPath(TweenTarget target, std::vector<Vector3> points, float seconds, bool orient) {
    // The path is measured in this call, so a wrong number of points throws to the caller and no
    // tween is made. Unlike the other moves, this one ignores where the target stands: a progress
    // of 0 puts it on the first point.
    return MakeFor(target, seconds, [path = MeasuredPath(points), orient](Transform& transform) -> Step {
        return [&transform, path, orient](float k) { path.Place(transform, k, orient); };
    });
}
