#pragma once

#include "engine/ui/pointer/Raycaster.h"

#include <vector>

// The interface's raycaster where tutorials may lock it: while the lock is on, only what they allow is hit.
class LumoGraphicRaycaster : public Raycaster {
    DESCRIBED(LumoGraphicRaycaster, Raycaster)

public:
    void Raycast(const PointerEvent& event, std::vector<RaycastHit>& hits) override;

private:
    std::vector<RaycastHit> m_filteredResultList;
};
