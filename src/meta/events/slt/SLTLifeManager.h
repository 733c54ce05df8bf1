#pragma once

#include "app/loader/IdleService.h"
#include "backend/operations/IPlayerStateRequester.h"
#include "engine/async/Observable.h"
#include "engine/async/Streams.h"
#include "engine/base/TimeSpan.h"
#include "engine/reflect/Described.h"

struct PlayerStateResponse;

// The lives of the SLT event. TODO(slt-event): there are none.
class SLTLifeManager : public IdleService, public IPlayerStateRequester {
    DESCRIBED(SLTLifeManager, IdleService)

public:
    void SetPlayerStateResponse(const PlayerStateResponse& /*response*/) override {}

    int Lives() const { return 0; }
    void ConsumeLife() {}
    // Negative while no refill is due.
    TimeSpan GetTimeToNextLife() const { return TimeSpan::FromSeconds(-1); }
    Observable<> LifeRefillObservable() const { return Streams::Never(); }
};
