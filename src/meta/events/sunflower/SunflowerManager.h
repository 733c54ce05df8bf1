#pragma once

#include "app/loader/IdleService.h"
#include "backend/operations/IPlayerStateRequester.h"
#include "engine/base/TimeSpan.h"
#include "engine/reflect/Described.h"

struct PlayerStateResponse;

class ISunflowerManager {
public:
    virtual ~ISunflowerManager() = default;

    virtual bool IsActive() const = 0;
    // Whether it was active when the level started.
    virtual bool LastActiveStatus() const = 0;
    // The bonus experience for that level.
    virtual int GetXpGain() const = 0;
};

// The calendar of daily rewards. TODO(sunflower): it is never active.
class SunflowerManager : public IdleService, public ISunflowerManager, public IPlayerStateRequester {
    DESCRIBED(SunflowerManager, IdleService)

public:
    void SetPlayerStateResponse(const PlayerStateResponse& /*response*/) override {}

    bool IsActive() const override { return false; }
    bool LastActiveStatus() const override { return false; }
    int GetXpGain() const override { return 0; }

    int MaxSunflowerDay() const { return 0; }
    int LastDayShown() const { return 0; }
    TimeSpan GetTimeDurationTillEnd() const { return {}; }
};
