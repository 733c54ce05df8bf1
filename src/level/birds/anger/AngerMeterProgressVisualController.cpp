/*
 * Follows the filler's amount each frame, turning the spinner with it and hiding the end pieces
 * when the ring is empty or full, as it then has no open ends.
 */
#include "level/birds/anger/AngerMeterProgressVisualController.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"

DESCRIBE(AngerMeterProgressVisualController) {
    FIELDS(filler, spinner, noseShine, noseImage, tailImage);
}

void AngerMeterProgressVisualController::OnFrame() {
    const float progress = filler->FillAmount();
    ShowEnds(progress > 0 && progress < 1);
    // A quarter full, 0.25, turns the spinner to -90 degrees.
    spinner->SetLocalRotation(-progress * 360);
    noseShine->SetPosition(noseImage->GetTransform()->Position());
}

void AngerMeterProgressVisualController::ShowEnds(bool show) {
    noseImage->SetEnabled(show);
    tailImage->SetEnabled(show);
    noseShine->GetSceneObject()->SetActive(show);
}
