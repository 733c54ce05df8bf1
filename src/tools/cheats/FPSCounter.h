#pragma once

#include "engine/inject/Inject.h"
#include "engine/scene/Behaviour.h"
#include "tools/cheats/FrameStats.h"

class ICheatManager;
class RichText;

// Shows the frame rate and the slowest recent frame in a corner. The key d cycles it through hidden, shown and
// extended, which here looks the same as shown.
class FPSCounter : public Behaviour {
    DESCRIBED(FPSCounter, Behaviour)

public:
    using FrameStats = ::FrameStats;
    using ShowState = FPSShowState;

    ShowState State() const { return showState; }
    const FrameStats& Stats() const { return fullStats; }

    // "FPS 60.00 (16.67ms)"
    static std::string LabelText(const FrameStats& stats);

private:
    void OnAwake() override;
    void OnLateFrame() override;
    void Toggle();
    void UpdateLabel();

    Inject<ICheatManager> m_cheatManager;
    Ref<RichText> fpsLabel;
    FrameStats fullStats;
    ShowState showState = ShowState::FPS;
};
