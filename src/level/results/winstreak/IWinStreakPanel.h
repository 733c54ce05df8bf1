#pragma once

#include "engine/base/Ref.h"

#include <vector>

class SceneObject;

// A view of the win streak, in either of its two looks.
class IWinStreakPanel {
public:
    virtual ~IWinStreakPanel() = default;

    // Where the extra anger charges fly from.
    virtual std::vector<Ref<SceneObject>> AngerObjects() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual void Init(float meterLevel, int level) = 0;
};
