#pragma once

#include "engine/reflect/Described.h"

#include <optional>

struct VideoAdChestParametersBase {
    DESCRIBED(VideoAdChestParametersBase)

    bool enabled = false;
    // Of an offer at an eligible level end, from 0 to 1.
    float probability = 0;
    // The pause after an offer, in minutes.
    int minCooldown = 0;
    int maxCooldown = 0;
};

struct WinVideoAdChestParameters : VideoAdChestParametersBase {
    DESCRIBED(WinVideoAdChestParameters, VideoAdChestParametersBase)

    // After this many wins in a row without an offer, the next one brings it.
    int guaranteedAfterWins = 0;
};

struct LoseVideoAdChestParameters : VideoAdChestParametersBase {
    DESCRIBED(LoseVideoAdChestParameters, VideoAdChestParametersBase)

    // A loss is eligible after this many without an offer, or with no more lives than this.
    int triggerAfterLosses = 0;
    int triggerWhenLivesAt = 0;
    int guaranteedAfterLosses = 0;
};

// When the video-ad chest is offered. Part of the meta game parameters.
struct VideoAdChestConfig {
    DESCRIBED(VideoAdChestConfig)

    int minimumSagaLevel = 0;
    std::optional<WinVideoAdChestParameters> winVideoAdChestParams;
    std::optional<LoseVideoAdChestParameters> loseVideoAdChestParams;
};
