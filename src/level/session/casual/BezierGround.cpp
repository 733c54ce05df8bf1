#include "level/session/casual/BezierGround.h"

#include "core/util/geometry/BezierCurve.h"
#include "engine/reflect/Describe.h"

DESCRIBE(BezierGround) {}

void BezierGroundData::SaveDataFrom(const BezierGround* ground) {
    if (!ground) return;
    const Ref<BezierCurve> curve = ground->GetComponent<BezierCurve>();
    bezierCurve = curve->Curve();
    loop = curve->Loop();
    bezierPrecision = curve->BezierPrecision();
}

void BezierGroundData::SetDataTo(const BezierGround* ground) const {
    if (!ground) return;
    const Ref<BezierCurve> curve = ground->GetComponent<BezierCurve>();
    curve->SetCurve(bezierCurve);
    curve->SetLoop(loop);
    curve->SetBezierPrecision(bezierPrecision);
}

BezierGroundData BezierGround::Data() const {
    BezierGroundData data;
    data.SaveDataFrom(this);
    return data;
}
