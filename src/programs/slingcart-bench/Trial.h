#pragma once

#include <string>
#include <vector>

// One measured number.
struct Figure {
    std::string key;
    double value = 0;
    // What it was measured against, or is made of, in words.
    std::string reference;
};

using Figures = std::vector<Figure>;

// What a trial run with `--result` wrote.
Figures ReadFigures(const std::string& path);

// A trial plays the game and measures it. Each needs a fresh process, so that it finds nothing loaded or allocated.
namespace Trial {

Figures Collapse();
Figures Physics();
Figures Explosion();
Figures Drawing();
Figures LargeDrawing();
Figures FirstFrame();
Figures LevelLoad();
Figures PeakMemory();
Figures MemoryGrowth();
Figures LongPlayMemory();
Figures DriverPace();
Figures SmallWindow();
Figures LargeWindow();
Figures IdleMap();
Figures IdlePopup();
Figures IdleCove();
Figures IdlePause();
Figures IdleAim();
Figures IdleAimLargest();
Figures MapReady();

} // namespace Trial
