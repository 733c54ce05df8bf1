#pragma once

#include "engine/ui/Widget.h"

// Cuts its children to the shape of the graphic on its object or, without one, to its rectangle.
class Mask : public Widget {
    DESCRIBED(Mask, Widget)

public:
    bool HidesGraphic() const { return IsEnabled() && !m_showGraphic; }
    void SetShowsGraphic(bool shows);

protected:
    void BeforeChildren(DrawList& list) override;
    void AfterChildren(DrawList& list) override;
    bool AdmitsHit(Vector2 point) const override;

private:
    bool m_showGraphic = true;
    bool m_isShaped = false;
};
