#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

// Names rigs that are wanted soon, and gets them ready when its object wakes instead of at their first use.
class AssetPreloader : public Behaviour {
    DESCRIBED(AssetPreloader, Behaviour)

    void OnAwake() override;

    std::vector<std::string> m_preloadSkeletons;
};
