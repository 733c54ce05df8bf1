#pragma once

#include "core/util/references/SuppressWarningAttribute.h"
#include "core/util/runtime/SingletonSceneBehaviour.h"

#include <unordered_map>
#include <vector>

// Calls the per-frame hooks of the scripts that have registered: high-priority ones first, latest first, then the rest
// in the order they came. While the app is paused it calls none, and keeps the sound suspended.
class UpdateManager : public SingletonSceneBehaviour<UpdateManager, SingletonScopeGame> {
    DESCRIBED(UpdateManager, SceneBehaviour)

public:
    // At start-up, before the first scene: a run starts without an instance.
    static void RunOnStart() { ResetStaticValues(); }

    enum class UpdatePhase { Update, LateUpdate };

    // These do nothing while the app is quitting. A script that is registered twice is called twice.
    static void Register(UpdatePhase phase, SceneBehaviour* behaviour);
    static void RegisterHighPriority(UpdatePhase phase, SceneBehaviour* behaviour);
    static void Unregister(UpdatePhase phase, SceneBehaviour* behaviour);
    static bool IsRegistered(UpdatePhase phase, SceneBehaviour* behaviour);

private:
    static constexpr size_t INITIAL_UPDATE_LIST_SIZE = 128;

    // The scripts of one phase. Hooks may change the list during a pass: none is then skipped or called twice.
    class PhaseList {
    public:
        PhaseList() { m_entries.reserve(INITIAL_UPDATE_LIST_SIZE); }

        void Add(SceneBehaviour* behaviour, bool first);
        void Remove(SceneBehaviour* behaviour);
        bool Contains(SceneBehaviour* behaviour) const;
        void UpdateBehaviours(void (SceneBehaviour::*hook)());

    private:
        struct Entry {
            Ref<SceneBehaviour> behaviour;
            bool hasRun = false;
        };

        std::vector<Entry> m_entries;
        // Scripts that left after their turn in this pass, and get no second one by coming back.
        std::vector<Ref<SceneBehaviour>> m_leftAfterTurn;
        size_t m_next = 0;
    };

    // Phases are told apart by their value, and that is their hash too.
    struct UpdatePhaseComparer {
        bool operator()(UpdatePhase a, UpdatePhase b) const { return a == b; }
        size_t operator()(UpdatePhase phase) const { return static_cast<size_t>(phase); }
    };

    static PhaseList* ListOf(UpdatePhase phase);

    // The two entry points that take the engine's frame callbacks, for every registered script.
    static constexpr SuppressWarningAttribute FrameEntryPoints{Warnings::FrameUpdate};
    void OnFrame() override;
    void OnLateFrame() override;
    void OnAppPause(bool paused) override;

    // One list for each phase, made with the dispatcher.
    std::unordered_map<UpdatePhase, PhaseList, UpdatePhaseComparer, UpdatePhaseComparer> m_registeredBehaviours{
        {UpdatePhase::Update, {}}, {UpdatePhase::LateUpdate, {}}};
};
