#pragma once

#include "core/util/runtime/SceneBehaviour.h"
#include "engine/base/Vector.h"

#include <string>
#include <vector>

class BezierCurve;
class Material;

// When it starts, draws the BezierCurve beside it as a filled shape with a border, and gives it a collider: solid, or a
// thin strip along the curve. A closed curve must run clockwise.
class BezierMesh : public SceneBehaviour {
    DESCRIBED(BezierMesh, SceneBehaviour)

public:
    // Replaces what an earlier call made.
    void CreateMesh();
    void DeleteMesh();

    // The fill's material, once it is built.
    Ref<Material> MainMaterialInstance() const { return m_mainMaterialInstance; }

private:
    void OnStart() override { CreateMesh(); }

    void CreateFill(const BezierCurve& curve);
    void CreateBorder(const BezierCurve& curve);
    void CreateFillerCollider(const BezierCurve& curve);
    void CreateColliderStrip(const BezierCurve& curve);
    void CreateCollider(std::vector<Vector2> path);

    Ref<Material> m_mainMaterial;
    Ref<Material> m_secondMaterial;
    // To either side of the curve.
    float m_borderWidth = 0;
    float m_borderUVScale = 0.1f;
    float m_borderColliderWidth = 0.05f;
    std::string m_colliderLayerName;
    bool m_enableCollider = true;
    bool m_filledCollider = false;

    Ref<SceneObject> m_polygon;
    Ref<SceneObject> m_borderPolygon;
    Ref<Material> m_mainMaterialInstance;
};
