/*
 * Takes the height of checkpoint 0 once, on waking, and keeps the object's x; later moves of the
 * checkpoint are not followed.
 */
#include "level/presentation/scenery/parallax/StandsOnGroundLine.h"

#include "engine/reflect/Describe.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "level/model/CoreLevel.h"

DESCRIBE(StandsOnGroundLine) {
    INJECTS(m_coreLevel);
}

void StandsOnGroundLine::OnAwake() {
    const float height = m_coreLevel->GetCheckpoint(0)->GetTransform()->Position().y;
    GetTransform()->SetPosition2D({GetTransform()->Position().x, height});
}
