#pragma once

#include "level/flow/goals/GoalCounts.h"

#include "engine/async/ReactiveValue.h"
#include "engine/async/Subject.h"
#include "engine/base/Object.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

#include <map>
#include <memory>
#include <vector>

// What one object still counts towards its goal. The manager knows it by identity.
using GoalAmountStream = std::shared_ptr<ReactiveValue<int>>;

class ILevelGoalManager {
public:
    virtual ~ILevelGoalManager() = default;

    // The last sums published, if any, and then all of them again at each change.
    virtual Observable<GoalCounts> GoalCountsObservable() const = 0;
    virtual void Register(const GoalAmountStream& amount, GoalType type) = 0;
    // When it was the last of its type, the type keeps its sum.
    virtual void Unregister(const GoalAmountStream& amount, GoalType type) = 0;

    // The last bird's turn does not end while an open goal is on its way to being collected.
    virtual void SetGoalInProgress(GoalType type, bool inProgress) = 0;
    virtual bool GetIsGoalInProgress(GoalType type) const = 0;
    virtual bool GetIsAnyGoalInProgress() const = 0;
};

// Sums the amounts of the current checkpoint's goal objects by type. The roll to the next checkpoint empties it.
class LevelGoalManager : public Object, public ILevelGoalManager, public IStartable, public IDisposable {
    DESCRIBED(LevelGoalManager, Object)

public:
    void OnContextStart() override;
    void Dispose() override;

    Observable<GoalCounts> GoalCountsObservable() const override { return m_goalCountSubject; }
    void Register(const GoalAmountStream& amount, GoalType type) override;
    void Unregister(const GoalAmountStream& amount, GoalType type) override;

    void SetGoalInProgress(GoalType type, bool inProgress) override { m_goalInProgress.Set(type, inProgress); }
    bool GetIsGoalInProgress(GoalType type) const override { return m_goalInProgress.GetOr(type, false); }
    bool GetIsAnyGoalInProgress() const override;

private:
    struct Registration {
        GoalAmountStream amount;
        Subscription changes;
    };

    void PublishSum(GoalType type);
    void Clear();

    std::map<GoalType, std::vector<Registration>> m_goalObservables;
    ReplaySubject<GoalCounts> m_goalCountSubject;
    GoalCounts m_goalCounts;
    OrderedMap<GoalType, bool> m_goalInProgress;
    SubscriptionBag m_disposables;
};
