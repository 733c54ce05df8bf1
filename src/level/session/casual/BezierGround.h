#pragma once

#include "core/util/geometry/Bezier.h"
#include "core/util/runtime/SceneBehaviour.h"

class BezierCurve;
class BezierGround;

// A one-tap level's record of a piece of ground.
struct BezierGroundData {
    // Without a ground these two change nothing.
    void SaveDataFrom(const BezierGround* ground);
    void SetDataTo(const BezierGround* ground) const;
    void ConnectToLevelObject(int id) { instanceId = id; }

    int instanceId = 0;
    Bezier bezierCurve;
    bool loop = false;
    int bezierPrecision = 0;
};

// Ground in the shape of the BezierCurve beside it.
class BezierGround : public SceneBehaviour {
    DESCRIBED(BezierGround, SceneBehaviour)

public:
    // Read afresh from the curve, and kept.
    const BezierGroundData& Data();
    // Kept, and handed on to the curve.
    void SetData(BezierGroundData newData);
    const Ref<BezierCurve>& Curve() const;

private:
    mutable Ref<BezierCurve> bezierCurve;
    BezierGroundData data;
};
