#pragma once

#include "core/util/rules/TutorialKeys.h"
#include "tutorial/ITutorialActionDefinition.h"
#include "tutorial/TABehaviour.h"
#include "tutorial/TutorialTargetElement.h"

#include "core/util/runtime/TimeManager.h"

#include <memory>
#include <string>
#include <vector>

class GameManager;
class IUserPrefs;
class TutorialManager;
class TutorialTargetController;

// The steps that shape a tutorial's flow: whether it plays at all, whom it waits for, and what it holds still. All but
// the gate of a tutorial already shown, a parked tutorial and the wait for others are done as soon as they start.

// Lets a tutorial go on only the first time; it counts as shown from the moment that it passes.
struct TANotPreviouslyShown : ITutorialActionDefinitionWith<IUserPrefs> {
    DESCRIBED(TANotPreviouslyShown)

    static std::string GetUserPrefsKey(const std::string& id) { return TutorialShownKey(id); }

    std::string Id() const override { return "TANotPreviouslyShown - " + m_uniqueId; }
    bool IsDone() const override { return m_done; }
    void OnStart() override;
    void OnUpdate(float) override {}
    void OnEnd() override;
    void Inject(const Ref<IUserPrefs>& userPrefs) override { m_userPrefs = userPrefs; }

    std::string m_uniqueId;
    // Leaves the marking to a later step.
    bool m_dontMarkShown = false;
    bool m_done = false;
    Ref<IUserPrefs> m_userPrefs;
};

struct TAMarkTutorialShown : TutorialCondition<IUserPrefs> {
    DESCRIBED(TAMarkTutorialShown)

    std::string Id() const override { return "TAMarkTutorialShown - " + m_uniqueId; }
    bool IsDone() const override;
    void Inject(const Ref<IUserPrefs>& userPrefs) override { m_userPrefs = userPrefs; }

    std::string m_uniqueId;
    Ref<IUserPrefs> m_userPrefs;
};

// Waits, parked under the id, until another feature starts it.
struct TACreatePendingTutorial : ITutorialActionDefinitionWith<TutorialManager> {
    DESCRIBED(TACreatePendingTutorial)

    std::string Id() const override { return "TACreatePendingTutorial-" + StartId; }
    bool IsDone() const override { return *m_done; }
    void OnStart() override;
    void OnUpdate(float) override {}
    void OnEnd() override {}
    void Inject(const Ref<TutorialManager>& manager) override { m_manager = manager; }

    std::string StartId;
    // Shared with the start callback, which the manager may hold longer than this step lives.
    std::shared_ptr<bool> m_done = std::make_shared<bool>(false);
    Ref<TutorialManager> m_manager;
};

// Releases the feature that started the tutorial.
struct TAClearPendingTutorial : TutorialDeed<TutorialManager> {
    DESCRIBED(TAClearPendingTutorial)

    std::string Id() const override { return "TAClearPendingTutorial-" + StartId; }
    void Do() override;
    void Inject(const Ref<TutorialManager>& manager) override { m_manager = manager; }

    std::string StartId;
    Ref<TutorialManager> m_manager;
};

// Until no tutorial holds a marker.
struct TAWaitForOtherTutorialsToFinish : TutorialCondition<TutorialManager> {
    DESCRIBED(TAWaitForOtherTutorialsToFinish)

    std::string Id() const override { return "TAWaitForOtherTUtorialsToFinish"; }
    bool IsDone() const override;
    void Inject(const Ref<TutorialManager>& manager) override { m_manager = manager; }

    Ref<TutorialManager> m_manager;
};

struct TARuntimeMarker : TutorialDeed<TutorialManager> {
    DESCRIBED(TARuntimeMarker)

    std::string Id() const override { return "TARuntimeMarker - " + m_uniqueId; }
    void Do() override;
    void Inject(const Ref<TutorialManager>& manager) override { m_manager = manager; }

    std::string m_uniqueId;
    bool m_unregister = false;
    Ref<TutorialManager> m_manager;
};

// Holds the level from rolling on to its next checkpoint or its end while set.
struct TASetWaitForTutorialFlag : TutorialDeed<GameManager> {
    DESCRIBED(TASetWaitForTutorialFlag)

    std::string Id() const override { return std::string("TASetWaitForTutorialFlag - ") + (Wait ? "True" : "False"); }
    void Do() override;
    void Inject(const Ref<GameManager>& gameManager) override { m_gameManager = gameManager; }

    bool Wait = true;
    Ref<GameManager> m_gameManager;
};

struct TAPauseGame : TutorialDeed<> {
    DESCRIBED(TAPauseGame)

    std::string Id() const override { return std::string("TAPauseGame - ") + (Pause ? "True" : "False"); }
    void Do() override;

    bool Pause = true;
};

// Sets one factor of the game's time scale; nothing sets it back but another step.
struct TASetTimescale : TutorialDeed<> {
    DESCRIBED(TASetTimescale)

    std::string Id() const override { return "TASetTimescale"; }
    void Do() override;

    float Timescale = 1;
    Lumo::TimeManager::TimeScaleType Type = Lumo::TimeManager::TimeScaleType::Tutorial;
};

// Locks the interface but for the listed elements, or unlocks it; either way the list replaces the last one.
struct TABlockInput : TutorialDeed<TutorialTargetController> {
    DESCRIBED(TABlockInput)

    std::string Id() const override { return "TABlockInput"; }
    void Do() override;
    void Inject(const Ref<TutorialTargetController>& controller) override;

    bool BlockInput = true;
    std::vector<TutorialTargetElement> WhiteListElements;
};

struct TAReserveUI : TutorialDeed<> {
    DESCRIBED(TAReserveUI)

    std::string Id() const override { return "Reserve UI"; }
    void Do() override;
};

struct TAReleaseUI : TutorialDeed<> {
    DESCRIBED(TAReleaseUI)

    std::string Id() const override { return "Release UI"; }
    void Do() override;
};

class TANotPreviouslyShownBehaviour : public TABehaviourOf<TANotPreviouslyShown, IUserPrefs> {
    DESCRIBED(TANotPreviouslyShownBehaviour, TABehaviourOf<TANotPreviouslyShown, IUserPrefs>)
};
class TAMarkTutorialShownBehaviour : public TABehaviourOf<TAMarkTutorialShown, IUserPrefs> {
    DESCRIBED(TAMarkTutorialShownBehaviour, TABehaviourOf<TAMarkTutorialShown, IUserPrefs>)
};
class TACreatePendingTutorialBehaviour : public TABehaviourOf<TACreatePendingTutorial, TutorialManager> {
    DESCRIBED(TACreatePendingTutorialBehaviour, TABehaviourOf<TACreatePendingTutorial, TutorialManager>)
};
class TAClearPendingTutorialBehaviour : public TABehaviourOf<TAClearPendingTutorial, TutorialManager> {
    DESCRIBED(TAClearPendingTutorialBehaviour, TABehaviourOf<TAClearPendingTutorial, TutorialManager>)
};
class TAWaitForOtherTutorialsToFinishBehaviour
    : public TABehaviourOf<TAWaitForOtherTutorialsToFinish, TutorialManager> {
    DESCRIBED(TAWaitForOtherTutorialsToFinishBehaviour, TABehaviourOf<TAWaitForOtherTutorialsToFinish, TutorialManager>)
};
class TARuntimeMarkerBehaviour : public TABehaviourOf<TARuntimeMarker, TutorialManager> {
    DESCRIBED(TARuntimeMarkerBehaviour, TABehaviourOf<TARuntimeMarker, TutorialManager>)
};
class TASetWaitForTutorialFlagBehaviour : public TABehaviourOf<TASetWaitForTutorialFlag, GameManager> {
    DESCRIBED(TASetWaitForTutorialFlagBehaviour, TABehaviourOf<TASetWaitForTutorialFlag, GameManager>)
};
class TAPauseGameBehaviour : public TABehaviourOf<TAPauseGame> {
    DESCRIBED(TAPauseGameBehaviour, TABehaviourOf<TAPauseGame>)
};
class TASetTimescaleBehaviour : public TABehaviourOf<TASetTimescale> {
    DESCRIBED(TASetTimescaleBehaviour, TABehaviourOf<TASetTimescale>)
};
class TABlockInputBehaviour : public TABehaviourOf<TABlockInput, TutorialTargetController> {
    DESCRIBED(TABlockInputBehaviour, TABehaviourOf<TABlockInput, TutorialTargetController>)
};
class TutorialReserveUIBehaviour : public TABehaviourOf<TAReserveUI> {
    DESCRIBED(TutorialReserveUIBehaviour, TABehaviourOf<TAReserveUI>)
};
class TutorialReleaseUIBehaviour : public TABehaviourOf<TAReleaseUI> {
    DESCRIBED(TutorialReleaseUIBehaviour, TABehaviourOf<TAReleaseUI>)
};
