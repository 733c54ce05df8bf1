// What a picture costs.
#include <GLES3/gl3.h>

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "level/flow/GameManager.h"
#include "level/flow/checkpoints/Checkpoint.h"
#include "programs/slingcart-bench/BenchGame.h"
#include "programs/slingcart-bench/Meters.h"
#include "programs/slingcart-bench/Trial.h"

namespace {

// An odd number, so that the sorted readings have a middle one.
constexpr int Rounds = 21;
constexpr int Layers = 4;

// The cost of a picture beside that of plain full-screen layers drawn on the same machine. The
// ratio makes results from faster and slower machines easier to compare: 6 ms against 4 ms gives
// 1.5.
struct PictureCost {
    double picture = 0;
    double layers = 0;
    int drawCalls = 0;

    double Ratio() const { return picture / layers; }
};

// Each layer covers the whole screen, so the cost grows with the screen's area just as a picture's
// filling does. The glFinish keeps the drawing itself inside the measured time.
void DrawLayers(const Texture& texture) {
    const Rect screen = Rect::FromMinMax(Vector2(0), Screen::Size());
    DrawList list(screen, 1);
    for (int layer = 0; layer < Layers; ++layer) {
        list.AddRect(&texture, screen, Graphics::WholeTarget, Color::White);
    }
    Graphics::Draw(list, nullptr);
    glFinish();
}

PictureCost MeasurePicture(BenchGame& game) {
    // Half transparent, so that each layer has to be blended with what lies below it.
    const Texture veil(Bitmap(Screen::Size(), Color::White.WithAlpha(0.5f)));
    std::vector<double> pictures, layers;
    int drawCalls = 0;
    // The two kinds of drawing take turns, so a slow spell of the machine tends to strike both and
    // disturbs their ratio less.
    for (int round = 0; round < Rounds; ++round) {
        pictures.push_back(Meters::ProcessCostOf([&] { game.Draw(); }));
        // Read before the layers are drawn, as they go through the same Graphics. The last round's
        // count is the one returned.
        drawCalls = Graphics::FrameCounts().drawCalls;
        layers.push_back(Meters::ProcessCostOf([&] { DrawLayers(veil); }));
    }
    return {Meters::Median(pictures), Meters::Median(layers), drawCalls};
}

// Each at the beginning of its first turn.
std::vector<PictureCost> MeasureCheckpoints(BenchGame& game) {
    const Ref<GameManager> level = Scenes::FindComponent<GameManager>();
    // The first checkpoint is measured before the loop, so the list is never empty and the caller
    // can take its maximum.
    std::vector<PictureCost> costs{MeasurePicture(game)};
    while (level->NextCheckpoint()) {
        game.Run({"next-checkpoint"});
        costs.push_back(MeasurePicture(game));
    }
    return costs;
}

// The dearest checkpoint is the one with the highest ratio, while the draw calls are the most at
// any checkpoint. Given one with ratio 1.2 and 90 calls and another with 0.9 and 140, the first is
// the dearest but 140 is kept.
struct LevelCosts {
    int number;
    PictureCost map, dearest;
    int drawCalls;
};

LevelCosts MeasureLargestLevel(Vector2Int screenSize) {
    BenchGame game(screenSize);
    const int number = game.ReachLargestLevel();
    // Measured before the level opens, while the game still stands on the map.
    const PictureCost map = MeasurePicture(game);
    game.OpenLevel(number);
    const std::vector<PictureCost> checkpoints = MeasureCheckpoints(game);
    return {number, map, std::ranges::max(checkpoints, {}, &PictureCost::Ratio),
            std::ranges::max(checkpoints, {}, &PictureCost::drawCalls).drawCalls};
}

std::string Reference(const LevelCosts& costs) {
    return fmt::format("level {} {:.1f} ms, four layers {:.1f} ms (the map: {:.2f} times)", costs.number,
                       costs.dearest.picture, costs.dearest.layers, costs.map.Ratio());
}

} // namespace

Figures Trial::Drawing() {
    // Both trials start a game of their own, since the screen's size is fixed when the game is
    // made.
    const LevelCosts costs = MeasureLargestLevel(BenchGame::UsualSize);
    return {{"draw_vs_four_layers", costs.dearest.Ratio(), Reference(costs)},
            {"draw_calls", static_cast<double>(std::max(costs.drawCalls, costs.map.drawCalls)),
             fmt::format("level {} {}, the map {}", costs.number, costs.drawCalls, costs.map.drawCalls)}};
}

Figures Trial::LargeDrawing() {
    const LevelCosts costs = MeasureLargestLevel(BenchGame::LargeSize);
    // The milliseconds come from the checkpoint with the highest ratio, which need not be the one
    // with the longest time.
    return {{"raster_cpu_ms_1080", costs.dearest.picture,
             fmt::format("level {}, the map {:.1f} ms", costs.number, costs.map.picture)},
            {"raster_vs_four_layers_1080", costs.dearest.Ratio(), Reference(costs)}};
}
