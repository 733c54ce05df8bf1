#pragma once

#include "ui/widgets/Meter.h"

class SizeFill;

// A meter that resizes rectangles instead of filling images.
class SizeFillMeter : public Meter {
    DESCRIBED(SizeFillMeter, Meter)

public:
    float GetCurrentFill() const override;
    void SetCurrentFill(float fill) override;

private:
    std::vector<Ref<SizeFill>> m_sizeFills;
};
