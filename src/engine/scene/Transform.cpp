/*
 * Keeps each object's pose relative to its parent and works out the world matrix only when it is
 * read. The setters store a local value and call MarkMoved, which makes the transform and all
 * below it stale and tells the watchers; LocalToWorld later rebuilds the matrix, parents first. A
 * move skips children that are stale and unwatched, so whatever brings a child up to date, makes
 * it watched or gives it another slot must set its bit in the parent again. Conversions into local
 * space undo the tree level by level.
 */
#include "engine/scene/Transform.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/internal/Lifecycle.h"

#include <algorithm>
#include <bit>
#include <cmath>

DESCRIBE(Transform) {
    type.Property("pos", &Transform::LocalPosition, &Transform::SetLocalPosition);
    type.Property("angles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
    type.Shorthand("rot", &Transform::SetLocalRotation);
    type.Property("scale", &Transform::LocalScale, &Transform::SetLocalScale);
}

namespace {

// An axis that is scaled to 0 maps to 0.
Vector3 Unscale(Vector3 value, Vector3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = scale[axis] != 0 ? value[axis] / scale[axis] : 0;
    }
    return value;
}

Vector3 Unrotate(Vector3 value, Vector3 angles) {
    return angles == Vector3(0) ? value : Matrix::Rotation(angles).Inverse().TransformVector(value);
}

// The remainder lies between -180 and 180, so whole turns drop out: 190 becomes -170 and counts as
// turned over, 270 becomes -90 and does not.
bool IsTurnedOver(float degrees) {
    return degrees != 0 && std::abs(std::remainder(degrees, 360.0f)) > 90;
}

// Its turn about z in the world, and whether it mirrors its children, found in one walk up the tree.
struct WorldTurn {
    float degrees;
    bool mirrors;
};

// Walks to the top on each call, as nothing of this is cached. A negative scale on x or y mirrors,
// and so does a flip about either axis; two mirrors cancel out, hence the comparisons with != at
// each level.
WorldTurn WorldTurnOf(const Transform& transform) {
    const Vector3 angles = transform.LocalEulerAngles();
    const Vector3 scale = transform.LocalScale();
    const bool byScale = scale.x * scale.y < 0;
    const bool byAngles = IsTurnedOver(angles.x) != IsTurnedOver(angles.y);
    if (!transform.Parent()) {
        return {angles.z, byScale != byAngles};
    }
    const WorldTurn parent = WorldTurnOf(*transform.Parent());
    // Under a mirroring parent the local turn counts backwards: a parent at 30 with x scaled by -1
    // and a child at 10 give 30 - 10 = 20.
    return {parent.degrees + (parent.mirrors ? -angles.z : angles.z), (byScale != byAngles) != parent.mirrors};
}

} // namespace

void Transform::SetLocalPosition(Vector3 position) {
    if (std::exchange(m_localPosition, position) != position) {
        MarkMoved();
    }
}

void Transform::SetLocalRotation(float degrees) {
    SetLocalEulerAngles({m_localAngles.x, m_localAngles.y, degrees});
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    if (std::exchange(m_localAngles, degrees) != degrees) {
        MarkMoved();
    }
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(m_localScale, scale) != scale) {
        MarkMoved();
    }
}

namespace {

// The transform whose physics body is writing its pose back, if any.
const Transform* s_shownByOwnBody = nullptr;

} // namespace

void Transform::MarkMoved() {
    // Set before the watchers are called, so that one which reads the world pose right away gets
    // the new one.
    m_isStale = true;
    // Can hold only for the body's own transform. The children reached from here are other
    // transforms, so their watchers hear of the move as usual.
    const bool allDeaf = this == s_shownByOwnBody && m_watchersDeafToBody;
    if (m_isWatched && !allDeaf) {
        for (Component* watcher : m_object->m_transformWatchers) {
            watcher->OnTransformChanged();
        }
    }
    // Most children of a block are hidden parts that nothing reads, and stay stale from one move to the next.
    constexpr std::size_t MaskWidth = 64;
    const std::size_t count = m_children.size();
    // With 3 children this is 0b111, which leaves out the spare bits past the end. Shifting a
    // 64-bit value by 64 is undefined, so a full list is a case of its own.
    const std::uint64_t present = count >= MaskWidth ? ~std::uint64_t(0) : (std::uint64_t(1) << count) - 1;
    for (std::uint64_t toMark = m_childrenToMark & present; toMark; toMark &= toMark - 1) {
        const auto slot = static_cast<std::size_t>(std::countr_zero(toMark));
        if (slot >= m_children.size()) {
            break;
        }
        Transform* child = m_children[slot];
        if (!child->m_isStale || child->m_isWatched) {
            child->MarkMoved();
        }
        // Asked anew after the call, since a watcher may have read the child's pose and so brought
        // it up to date. Its bit then has to stay set, or the next move would miss it.
        if (child->m_isStale && !child->m_isWatched) {
            m_childrenToMark &= ~(std::uint64_t(1) << slot);
        }
    }
    for (std::size_t slot = MaskWidth; slot < m_children.size(); ++slot) {
        Transform* child = m_children[slot];
        if (!child->m_isStale || child->m_isWatched) {
            child->MarkMoved();
        }
    }
}

void Transform::RejoinParentsMarking() const {
    if (m_parent && m_slot < 64) {
        m_parent->m_childrenToMark |= std::uint64_t(1) << m_slot;
    }
}

void Transform::RenumberChildren() {
    for (std::size_t slot = 0; slot < m_children.size(); ++slot) {
        m_children[slot]->m_slot = static_cast<std::uint32_t>(slot);
    }
    // The bits belonged to the old slots. A bit set needlessly costs one look at a child, while
    // one wrongly left clear would leave that child with an outdated matrix.
    m_childrenToMark = ~std::uint64_t(0);
}

void Transform::CountWatchers() {
    m_watchersDeafToBody = m_object->m_deafWatchers == m_object->m_transformWatchers.size();
}

void Transform::MarkWatched() {
    // Goes on to the top, because a move of a distant ancestor gets here only if no transform on
    // the way is skipped as stale and unwatched.
    for (Transform* place = this; place; place = place->m_parent) {
        place->m_isWatched = true;
        place->RejoinParentsMarking();
    }
}

const Matrix& Transform::LocalToWorld() const {
    if (m_isStale) {
        if (m_parent && m_localAngles == Vector3(0) && m_localScale == Vector3(1)) {
            // Only moved within its parent, which spares a product of matrices whose other columns are the parent's.
            const Matrix& parent = m_parent->LocalToWorld();
            m_localToWorld = parent;
            m_localToWorld.columns[3] = parent * Vector4(LocalPosition(), 1);
        } else {
            const Matrix local = Matrix::Compose(LocalPosition(), m_localAngles, m_localScale);
            const Matrix* parent = m_parent ? &m_parent->LocalToWorld() : nullptr;
            // Containers mostly stay where they were made, at the origin.
            m_localToWorld = parent && *parent != Matrix() ? *parent * local : local;
        }
        m_isStale = false;
        RejoinParentsMarking();
    }
    return m_localToWorld;
}

Matrix Transform::WorldToLocal() const {
    // Each column is what a world axis, or the world's origin, becomes in local space. This also
    // works with a scale of 0, where the matrix itself has no inverse.
    Matrix inverse;
    inverse.columns[0] = Vector4(InverseTransformVector({1, 0, 0}), 0);
    inverse.columns[1] = Vector4(InverseTransformVector({0, 1, 0}), 0);
    inverse.columns[2] = Vector4(InverseTransformVector({0, 0, 1}), 0);
    inverse.columns[3] = Vector4(InverseTransformPoint({0, 0, 0}), 1);
    return inverse;
}

Vector3 Transform::Position() const {
    return LocalToWorld().Position();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

// Under a mirror, a counter-clockwise turn looks clockwise.
bool Transform::MirrorsChildren() const {
    return WorldTurnOf(*this).mirrors;
}

float Transform::Rotation() const {
    return m_parent ? WorldTurnOf(*this).degrees : m_localAngles.z;
}

float Transform::ToLocalRotation(float degrees) const {
    if (!m_parent) {
        return degrees;
    }
    // The reverse of the sum in WorldTurnOf. To face 50 under a mirroring parent at 20, the local
    // angle is -(50 - 20) = -30, since 20 - (-30) = 50.
    const WorldTurn parent = WorldTurnOf(*m_parent);
    const float relative = degrees - parent.degrees;
    return parent.mirrors ? -relative : relative;
}

void Transform::SetRotation(float degrees) {
    SetLocalRotation(ToLocalRotation(degrees));
}

void Transform::SetPose2D(Vector2 position, float degrees) {
    const Vector3 before = LocalPosition();
    // Most of what moves lies at the top of its scene or in a container that leaves the world as it is, where the
    // pose in the world is the local one.
    const bool isPlain = !m_parent || m_parent->LocalToWorld() == Matrix();
    const float turn = isPlain ? degrees : ToLocalRotation(degrees);
    // Written past SetLocalEulerAngles, so that a turn and a move together end in one MarkMoved
    // and not two.
    const bool turned = std::exchange(m_localAngles.z, turn) != turn;
    if (isPlain) {
        SetLocalPosition(Vector3(position, before.z));
    } else {
        SetPosition(Vector3(position, Position().z));
    }
    // Where the position stays the same, Transform's own setter marks nothing, so the turn has to
    // be announced here.
    if (turned && LocalPosition() == before) {
        MarkMoved();
    }
}

void Transform::ShowPose2D(Vector2 position, float degrees) {
    s_shownByOwnBody = this;
    SetPose2D(position, degrees);
    s_shownByOwnBody = nullptr;
}

// Multiplies axis by axis and takes no account of turns: a child at 90 degrees under a parent
// scaled (2, 1, 1) reports (2, 1, 1), though the stretch lies along its own y axis.
Vector3 Transform::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_localScale : m_localScale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return LocalToWorld().TransformPoint(local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return InverseTransformVector(world - Position());
}

Vector3 Transform::TransformVector(Vector3 local) const {
    return LocalToWorld().TransformVector(local);
}

// Undone level by level, so that a scale of 0 on one axis spares the others.
Vector3 Transform::InverseTransformVector(Vector3 world) const {
    // Parents first, then its own turn, then its own scale, the reverse of how they were applied.
    // At the top of a scene, with a turn of 90 and a scale of (2, 0, 1), world (0, 4, 0) becomes
    // (4, 0, 0) and then (2, 0, 0).
    const Vector3 inParent = m_parent ? m_parent->InverseTransformVector(world) : world;
    return Unscale(Unrotate(inParent, m_localAngles), m_localScale);
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    return Matrix::Rotation({m_localAngles.x, m_localAngles.y, Rotation()}).TransformVector(local);
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    return Unrotate(world, {m_localAngles.x, m_localAngles.y, Rotation()});
}

Transform* Transform::Root() const {
    return m_parent ? m_parent->Root() : const_cast<Transform*>(this);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    return this == ancestor || (m_parent && m_parent->IsChildOf(ancestor));
}

void Transform::SetParent(Transform* parent, Keep keep) {
    // What is being destroyed goes with the tree that it was in.
    if (parent == m_parent || m_isDying) {
        return;
    }
    // Checked before anything changes, so a refusal leaves the tree as it was. A transform placed
    // below itself would make the walks up the tree endless.
    if (parent &&
        (!parent->Exists() || parent->IsChildOf(this) || parent->m_object->IsTemplate() != m_object->IsTemplate())) {
        throw std::logic_error(m_object->Path() + " cannot become a child of " + parent->m_object->Path());
    }
    const Vector3 position = Position();
    const float rotation = Rotation();
    const Vector3 scale = WorldScale();
    Transform* oldParent = m_parent;

    Unlink();
    // Has to follow Unlink, which finds the list that holds a root through the object's scene.
    Lifecycle::MoveToScene(*m_object, parent ? parent->m_object->m_scene : m_object->m_scene);
    Link(parent);
    MarkMoved();
    if (keep == Keep::World) {
        SetLocalScale(parent ? Unscale(scale, parent->WorldScale()) : scale);
        SetRotation(rotation);
        SetPosition(position);
    }
    Lifecycle::NotifyParentChanged(*m_object);
    Lifecycle::NotifyChildrenChanged(oldParent);
    Lifecycle::NotifyChildrenChanged(parent);
    Lifecycle::RefreshActivation(*m_object);
}

std::vector<Ref<Transform>> Transform::Children() const {
    return {m_children.begin(), m_children.end()};
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (Transform* child : m_children) {
        if (child->Name() != path.substr(0, slash)) {
            continue;
        }
        // A dead end does not stop the search: with two children named Arm, the path Arm/Hand goes
        // on to the second if the first has no Hand.
        if (Ref<Transform> found = slash == std::string_view::npos ? Ref(child) : child->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    const auto* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings || std::erase(*siblings, this) == 0) {
        return;
    }
    // The index counts in the list without this transform: in A, B, C, moving A to 1 gives B, A,
    // C.
    const bool fits = index >= 0 && index < static_cast<int>(siblings->size());
    siblings->insert(fits ? siblings->begin() + index : siblings->end(), this);
    if (m_parent) {
        m_parent->RenumberChildren();
    }
    Lifecycle::NotifyChildrenChanged(m_parent);
}

std::vector<Transform*>* Transform::Siblings() const {
    if (m_parent) {
        return &m_parent->m_children;
    }
    return m_object->m_scene ? &m_object->m_scene->m_roots : nullptr;
}

void Transform::Link(Transform* parent) {
    m_parent = parent;
    // The new ancestors may not know yet that something below them is watched.
    if (m_isWatched) {
        MarkWatched();
    }
    if (auto* siblings = Siblings()) {
        siblings->push_back(this);
        m_slot = static_cast<std::uint32_t>(siblings->size() - 1);
        RejoinParentsMarking();
    }
}

void Transform::Unlink() {
    if (auto* siblings = Siblings()) {
        std::erase(*siblings, this);
    }
    if (m_parent) {
        m_parent->RenumberChildren();
    }
    m_parent = nullptr;
}
