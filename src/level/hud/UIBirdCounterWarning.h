#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

#include <string>

class Label;
class SceneObject;

// Flashes a line of text by the move counter, for whatever is wired to it.
class UIBirdCounterWarning : public Behaviour {
    DESCRIBED(UIBirdCounterWarning, Behaviour)

public:
    void FlashWarning(const std::string& message);

private:
    void OnStart() override;
    void OnFrame() override;
    void ResetWarning();

    // It carries a label and a clip player.
    Ref<SceneObject> birdCounterWarningTemplate;
    float warningStayTime = 1.5f;
    Color startingColor;
    Color endColor;

    Ref<Label> warningText;
    bool colorIsShifting = false;
    bool colorIsFading = false;
    float colorLerper = 0;
    float alphaLerper = 0;
};
