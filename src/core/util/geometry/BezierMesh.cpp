/*
 * Builds the visible and solid parts of a shape from the BezierCurve on the same object.
 * CreateMesh clears the earlier result, then makes the fill, the border and the collider from that
 * one curve, each as an object below this one. The border hangs under the fill when there is one,
 * so the fill must come first. DeleteMesh finds children by name, so the names used to create them
 * must agree with those it looks for.
 */
#include "core/util/geometry/BezierMesh.h"

#include "core/util/geometry/BezierCurve.h"
#include "core/util/geometry/MeshTool.h"
#include "core/util/geometry/OutlineUtils.h"
#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace {

constexpr Math::AxisSpace Plane = Math::AxisSpace::XY;
// Just in front of the fill.
constexpr Vector3 BorderOffset{0, 0, -0.05f};

} // namespace

DESCRIBE(BezierMesh) {
    OPTIONAL_FIELDS(m_mainMaterial, m_secondMaterial);
    FIELDS(m_borderWidth, m_borderUVScale, m_borderColliderWidth, m_colliderLayerName, m_enableCollider,
           m_filledCollider);
}

void BezierMesh::CreateMesh() {
    const Ref<BezierCurve> curve = GetComponent<BezierCurve>();
    if (!curve) {
        return;
    }
    // Must come before any building, since the new children take the names that this deletes.
    DeleteMesh();
    if (m_mainMaterial) {
        CreateFill(*curve);
    }
    if (m_secondMaterial) {
        CreateBorder(*curve);
    }

    // A PolygonCollider on this object itself takes the place of the generated one, and is removed
    // when colliders are switched off.
    const Ref<PolygonCollider> ownCollider = GetComponent<PolygonCollider>();
    if (!m_enableCollider) {
        Destroy(ownCollider);
    } else if (!ownCollider && m_filledCollider) {
        CreateFillerCollider(*curve);
    } else if (!ownCollider) {
        CreateColliderStrip(*curve);
    }
}

void BezierMesh::DeleteMesh() {
    DestroyNow(m_polygon);
    // A border made without a fill is a direct child and is found here; one made under the fill
    // goes with m_polygon.
    for (const char* name : {"Colliders", "Border"}) {
        if (const Ref<Transform> child = GetTransform()->Find(name)) {
            DestroyNow(child->GetSceneObject());
        }
    }
}

void BezierMesh::CreateFill(const BezierCurve& curve) {
    m_polygon = MeshTool::CreateMeshFromBezier(curve, GetTransform(), Plane);
    if (m_polygon) {
        m_polygon->GetComponent<MeshRenderer>()->SetMaterial(m_mainMaterial);
        m_mainMaterialInstance = m_mainMaterial;
    }
}

void BezierMesh::CreateBorder(const BezierCurve& curve) {
    const auto border = SceneObject::Create("Border", m_polygon ? m_polygon->GetTransform() : GetTransform());
    border->GetTransform()->SetLocalPosition(BorderOffset);
    const Ref<BezierCurve> copy = border->AddComponent<BezierCurve>();
    copy->SetBezierPrecision(curve.BezierPrecision());
    copy->SetLoop(curve.Loop());
    copy->SetCurve(curve.Curve());
    m_borderPolygon =
        MeshTool::CreateMeshStripFromBezier(*copy, border->GetTransform(), Plane, m_borderWidth, m_borderUVScale);
    m_borderPolygon->GetComponent<MeshRenderer>()->SetMaterial(m_secondMaterial);
}

void BezierMesh::CreateFillerCollider(const BezierCurve& curve) {
    CreateCollider(OutlineUtils::GetOutline2D(MeshTool::SamplePoints(curve, curve.Loop())));
}

void BezierMesh::CreateColliderStrip(const BezierCurve& curve) {
    const std::vector<MeshTool::CurveSample> samples = MeshTool::SampleWithNormals(curve, Plane);
    std::vector<Vector2> path(samples.size() * 2);
    // The path runs out along the curve and back along its right side, so that neighbours in the
    // list are neighbours on the rim. With 3 samples, the points fill 0, 1, 2 and their shifted
    // partners 5, 4, 3.
    for (size_t i = 0; i < samples.size(); ++i) {
        path[i] = samples[i].point;
        path[path.size() - 1 - i] = samples[i].point - samples[i].normal * m_borderColliderWidth;
    }
    CreateCollider(std::move(path));
}

void BezierMesh::CreateCollider(std::vector<Vector2> path) {
    const Ref<SceneObject> object = SceneObject::Create("Colliders", GetTransform());
    if (!m_colliderLayerName.empty()) {
        object->SetLayer(m_colliderLayerName);
    }
    object->AddComponent<PolygonCollider>()->SetPoints(std::move(path));
}
