#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/pointer/PointerEvent.h"

class IMapTutorials;

// Closes its tooltip when the player taps anywhere else, except while a tutorial holds the input.
class UITooltipHandler : public Behaviour, public ISelectListener, public IHoverListener {
    DESCRIBED(UITooltipHandler, Behaviour)

public:
    void OnDeselect() override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    InjectOptional<IMapTutorials> m_tutorials;
};
