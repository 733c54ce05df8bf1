#pragma once

#include "services/analytics/AnalyticsManager.h"
#include "tutorial/TutorialManager.h"

#include "engine/async/Subscription.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

#include <memory>

class ICoreProgressBase;
class ITutorialActionDefinition;

// Reports a tutorial's progress as "tutorial_step": when it starts, at each step that counts, and when it passes.
// Which steps start and count depends on where it runs.
class TutorialsAnalytics : public Object, public IInjected, public IDisposable {
    DESCRIBED(TutorialsAnalytics, Object)

public:
    void Dispose() override;

protected:
    void OnInjected() override { Initialize(); }
    virtual void Initialize();
    virtual void HandleOnTutorialStep(const std::shared_ptr<TutorialManager::Tutorial>& tutorial);
    virtual bool IsStartAction(const ITutorialActionDefinition& definition) const = 0;
    virtual bool IsStepAction(const ITutorialActionDefinition& definition) const = 0;
    int GetTutorialStepsCount(const TutorialManager::Tutorial& tutorial) const;
    static void SendTutorialStepEvent(const AnalyticsManager::Parameters& parameters);
    // The current tutorial's last record, as it passes or fails.
    void SendEnd(const TutorialManager::Tutorial& tutorial, const char* type);

    Inject<TutorialManager> m_tutorialManager;
    Inject<ICoreProgressBase> m_coreProgress;
    SubscriptionBag m_disposables;
    AnalyticsManager::Parameters m_currentTutorialEvent;
    int m_currentTutorialStep = 0;
};

// In a level: a tutorial starts with its wait for the player's progress, and passes once the level is won too.
class CoreTutorialsAnalytics : public TutorialsAnalytics {
    DESCRIBED(CoreTutorialsAnalytics, TutorialsAnalytics)

protected:
    void Initialize() override;
    void HandleOnTutorialStep(const std::shared_ptr<TutorialManager::Tutorial>& tutorial) override;
    bool IsStartAction(const ITutorialActionDefinition& definition) const override;
    bool IsStepAction(const ITutorialActionDefinition& definition) const override;

private:
    void PairUp();

    std::vector<std::shared_ptr<TutorialManager::Tutorial>> m_completed;
    int m_levelsCompleted = 0;
    bool m_started = false;
};

// On the map: a tutorial starts with its gate, counts the buttons and closed popups it waits for, and passes at its
// end.
class MetaTutorialsAnalytics : public TutorialsAnalytics {
    DESCRIBED(MetaTutorialsAnalytics, TutorialsAnalytics)

protected:
    void Initialize() override;
    bool IsStartAction(const ITutorialActionDefinition& definition) const override;
    bool IsStepAction(const ITutorialActionDefinition& definition) const override;
};
