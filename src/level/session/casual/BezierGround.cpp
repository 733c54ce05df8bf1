/*
 * Copies a ground's curve, loop flag and precision between the BezierCurve component and a plain
 * record, in both directions.
 */
#include "level/session/casual/BezierGround.h"

#include "core/util/geometry/BezierCurve.h"
#include "engine/reflect/Describe.h"

DESCRIBE(BezierGround) {}

void BezierGroundData::SaveDataFrom(const BezierGround* ground) {
    if (!ground) return;
    const Ref<BezierCurve>& curve = ground->Curve();
    bezierCurve = curve->Curve();
    loop = curve->Loop();
    bezierPrecision = curve->BezierPrecision();
}

void BezierGroundData::SetDataTo(const BezierGround* ground) const {
    if (!ground) return;
    const Ref<BezierCurve>& curve = ground->Curve();
    curve->SetCurve(bezierCurve);
    curve->SetLoop(loop);
    curve->SetBezierPrecision(bezierPrecision);
}

const Ref<BezierCurve>& BezierGround::Curve() const {
    // Looked up on first use and cached, also for const callers.
    if (!bezierCurve) bezierCurve = GetComponent<BezierCurve>();
    return bezierCurve;
}

const BezierGroundData& BezierGround::Data() {
    // The reset also clears instanceId, which SaveDataFrom does not fill, so ConnectToLevelObject
    // has to follow for a record to carry an id.
    data = {};
    data.SaveDataFrom(this);
    return data;
}

void BezierGround::SetData(BezierGroundData newData) {
    data = std::move(newData);
    data.SetDataTo(this);
}
