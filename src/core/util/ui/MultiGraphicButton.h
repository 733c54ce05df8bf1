#pragma once

#include "engine/ui/controls/Button.h"

#include <optional>
#include <vector>

// A button that tints its target graphic and every graphic beneath that, inactive ones too, with its state's colour.
class MultiGraphicButton : public Button {
    DESCRIBED(MultiGraphicButton, Button)

protected:
    void OnAwake() override;
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    // Asked once.
    virtual std::vector<Ref<Graphic>> FindTargetGraphics() const;
    void UpdateTargetGraphics();

    std::optional<std::vector<Ref<Graphic>>> m_targetGraphics;
};
