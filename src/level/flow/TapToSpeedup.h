#pragma once

#include "engine/async/ReactiveValue.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"
#include "level/flow/TapToSpeedupConfig.h"

class CoreGameParameters;
enum class GameState;

class ITapToSpeedup {
public:
    virtual ~ITapToSpeedup() = default;
    // Whether the game runs at any other speed than normal, for whatever reason. Never while the feature is off.
    virtual const ReactiveValue<bool>& SpeedupActive() const = 0;
};

// Once a bird has hit something, a quick series of taps between shots makes the game run faster for a while.
class TapToSpeedup : public Object, public ITapToSpeedup, public IStartable, public IDisposable {
    DESCRIBED(TapToSpeedup, Object)

public:
    static bool TapToSpeedupEnabled(GameState state);

    const ReactiveValue<bool>& SpeedupActive() const override { return m_speeding; }
    void OnContextStart() override;
    void Initialize(const TapToSpeedupConfig& config);
    void Dispose() override { m_disposables.Dispose(); }

private:
    void StartSpeedup(const TapToSpeedupConfig& config);

    Inject<CoreGameParameters> m_coreGameParameters;
    ReactiveValue<bool> m_speeding;
    SubscriptionBag m_disposables;
};
