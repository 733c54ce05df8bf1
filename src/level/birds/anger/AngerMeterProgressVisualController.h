#pragma once

#include "engine/scene/Behaviour.h"

class Image;

// Rounds off both ends of the meter's ring while it is partly filled, and puts a shine on the leading one.
class AngerMeterProgressVisualController : public Behaviour {
    DESCRIBED(AngerMeterProgressVisualController, Behaviour)

    void OnEnable() override { ShowEnds(false); }
    void OnFrame() override;
    void ShowEnds(bool show);

    Ref<Image> filler;
    Ref<Transform> spinner;
    Ref<Transform> noseShine;
    Ref<Image> noseImage;
    Ref<Image> tailImage;
};
