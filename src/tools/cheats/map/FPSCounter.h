#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "tools/cheats/FrameStats.h"

class Material;
class RichText;

namespace PaddockMeta {

// The frame-rate counter that can also draw each frame's duration as a bar over the bottom of the screen. The key d
// cycles it through shown, extended (with the graph) and hidden.
class FPSCounter : public Behaviour {
    DESCRIBED(FPSCounter, Behaviour)

public:
    using FrameStats = ::FrameStats;
    using ShowState = FPSShowState;

    // The graph's height, as a share of the screen's.
    static constexpr float GRAPH_HEIGHT = 0.15f;

    ShowState State() const { return showState; }
    const FrameStats& Stats() const { return fullStats; }
    // Whether the graph was drawn this frame.
    bool DrewGraph() const { return m_drewGraph; }

private:
    void OnAwake() override;
    void OnLateFrame() override;
    void Toggle();
    void UpdateLabel();
    void DrawFrameStatsGraph();

    Ref<RichText> fpsLabel;
    // The graph's background and its bars.
    std::vector<Ref<Material>> materials;
    FrameStats fullStats;
    bool showGraph = false;
    ShowState showState = ShowState::FPS;
    bool m_drewGraph = false;
};

} // namespace PaddockMeta
