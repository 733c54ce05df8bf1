#pragma once

#include "engine/base/Matrix.h"
#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

// Which pose an object keeps when it gets another parent.
enum class Keep { World, Local };

// An object's place in the tree and its pose. Rotations are degrees about z, counter-clockwise, and are not wrapped;
// the x and y angles only serve flips and tilts. A subclass may work out the local position itself.
class Transform : public Component {
    DESCRIBED(Transform, Component)

public:
    virtual Vector3 LocalPosition() const { return m_localPosition; }
    virtual void SetLocalPosition(Vector3 position);
    float LocalRotation() const { return m_localAngles.z; }
    void SetLocalRotation(float degrees);
    // Applied about z, then x, then y.
    Vector3 LocalEulerAngles() const { return m_localAngles; }
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Vector2 Position2D() const { return Vector2(Position()); }
    // Keeps z.
    void SetPosition2D(Vector2 position) { SetPosition(Vector3(position, Position().z)); }
    float Rotation() const;
    void SetRotation(float degrees);
    // SetPosition2D and SetRotation as one move.
    void SetPose2D(Vector2 position, float degrees);
    // The same, written by the physics body on its object, whose own parts need not hear of it.
    void ShowPose2D(Vector2 position, float degrees);
    // The product of the scales up the tree.
    Vector3 WorldScale() const;
    Vector3 Right() const { return TransformDirection({1, 0, 0}); }
    Vector3 Up() const { return TransformDirection({0, 1, 0}); }

    const Matrix& LocalToWorld() const;
    // An axis that is scaled to 0 maps to 0.
    Matrix WorldToLocal() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Vectors are rotated and scaled, directions only rotated.
    Vector3 TransformVector(Vector3 local) const;
    Vector3 InverseTransformVector(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;
    Vector3 InverseTransformDirection(Vector3 world) const;

    // Null at the top of a scene.
    Transform* Parent() const { return m_parent; }
    Transform* Root() const;
    // Makes it the last child; null moves it to the top of its scene.
    void SetParent(Transform* parent, Keep keep = Keep::World);
    // True for itself too.
    bool IsChildOf(const Transform* ancestor) const;

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Transform* Child(int index) const { return m_children.at(static_cast<std::size_t>(index)); }
    // A copy, so the tree may change while it is walked.
    std::vector<Ref<Transform>> Children() const;
    // The list itself, for walks that change nothing.
    const std::vector<Transform*>& ChildList() const { return m_children; }
    // A direct child by name, or a descendant by a path of names joined by "/"; inactive ones too.
    Ref<Transform> Find(std::string_view path) const;

    int SiblingIndex() const;
    // Takes it out and puts it in at that index, or last when the index is out of range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }

protected:
    // For subclasses: LocalPosition() has changed.
    void MarkMoved();

private:
    friend class Component;
    friend class SceneObject;
    friend struct Lifecycle;

    std::vector<Transform*>* Siblings() const;
    void Link(Transform* parent);
    void Unlink();
    void MarkWatched();
    // After a change in its object's list of those who watch it.
    void CountWatchers();
    // Tells the parent that this child must hear of its moves again.
    void RejoinParentsMarking() const;
    // After the parent's list of children has changed order or length.
    void RenumberChildren();
    bool MirrorsChildren() const;
    float ToLocalRotation(float degrees) const;

    Vector3 m_localPosition{0};
    Vector3 m_localAngles{0};
    Vector3 m_localScale{1};
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    mutable Matrix m_localToWorld;
    // When it is, so is everything below.
    mutable bool m_isStale = true;
    // Whether a component on or below it has ever asked to hear of moves.
    bool m_isWatched = false;
    // Whether every watcher on its own object takes no notice of the poses that its body writes back, kept here so that
    // such a write need not read the object.
    bool m_watchersDeafToBody = true;
    // Its place in its parent's list of children.
    std::uint32_t m_slot = 0;
    // By place, the first 64 children that a move must reach: those that are up to date or watched. A clear bit is
    // a child that is stale and unwatched, which a move can leave alone without reading it; those further on are
    // always visited. A set bit may be spare.
    mutable std::uint64_t m_childrenToMark = ~std::uint64_t(0);
};
