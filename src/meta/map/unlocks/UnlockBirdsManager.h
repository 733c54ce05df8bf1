#pragma once

#include "core/services/IInitializable.h"
#include "core/util/runtime/DisposableDataAsset.h"
#include "engine/inject/Inject.h"

#include <limits>

class MetaGameParameters;
class CoreProgressBase;

// Birds go by their place in the meta game parameters' list of unlock levels. Bird 0 is there from the start, and one
// that is not listed stays locked.
class IUnlockBirdsManager {
public:
    virtual ~IUnlockBirdsManager() = default;

    // Whether the last win unlocked it.
    virtual bool ShouldUpdated(int bird) const = 0;
    virtual bool IsUnlocked(int bird) const = 0;
    // The level whose win unlocks it.
    virtual int GetUnlockLevel(int bird) const = 0;
    virtual bool WasBirdUnlocked(int lastLevel) const = 0;
    // Whether CheckBirdUnlock has a bird to show.
    virtual bool IsBirdUnlockDue() const = 0;
    // Calls back when the announcement, if one is due, has closed.
    virtual void CheckBirdUnlock(Delegate<> onComplete) = 0;
};

// Announces a new bird once, in the run in which it was won.
class UnlockBirdsManager : public DisposableDataAsset, public IInitializable, public IUnlockBirdsManager {
    DESCRIBED(UnlockBirdsManager, DisposableDataAsset)

public:
    static constexpr int Never = std::numeric_limits<int>::max();

    bool IsInit() const override { return m_isInit; }
    void Init(InitCallback onInitDone) override;
    void Reset() override { m_lastLevelNumber = 0; }

    bool ShouldUpdated(int bird) const override;
    bool IsUnlocked(int bird) const override;
    int GetUnlockLevel(int bird) const override;
    bool WasBirdUnlocked(int lastLevel) const override;
    bool IsBirdUnlockDue() const override { return WasBirdUnlocked(m_lastLevelNumber); }
    void CheckBirdUnlock(Delegate<> onComplete) override;

private:
    Inject<CoreProgressBase> m_progress;
    Inject<MetaGameParameters> m_metaGameParameters;

    // The saga level at the last check.
    int m_lastLevelNumber = 0;
    bool m_isInit = false;
};
