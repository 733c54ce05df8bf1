/*
 * Leads the game through a driver, so that trials can reach a given state and measure from there.
 * Movement between screens mostly goes through script commands, while loading, drawing and
 * stepping call the game's services and engine directly. Drawing ends with a glFinish, so that
 * pending graphics work does not spill into whatever is measured next.
 */
#include "programs/slingcart-bench/BenchGame.h"

#include <GLES3/gl3.h>

#include "core/services/CoreManagerBase.h"
#include "engine/inject/Container.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "level/model/content/PackagedLevelContentManager.h"
#include "programs/slingcart-bench/Meters.h"
#include "programs/slingcart-drive/Command.h"

namespace {

constexpr int FramesBetweenPictures = 60;

// Shared by the whole process and never cleared here, so once set it holds for later games too.
bool g_drawsNowAndThen = false;

void DrawIfDue() {
    // With a spacing of 60, frame 120 is drawn and frames 121 to 179 are not.
    if (g_drawsNowAndThen && Time::FrameCount() % FramesBetweenPictures == 0) {
        detail::RunFramePhase(FramePhase::Draw);
        glFinish();
    }
}

constexpr int AfterTheLayout = 1000;
const FrameHook s_draw(FramePhase::Layout, DrawIfDue, AfterTheLayout);

Ref<CommonCore::CoreManagerBase> Session() {
    return Container::Global().Resolve<CommonCore::CoreManagerBase>();
}

} // namespace

// The folder is declared before the driver, so its path exists by now and it outlives the driver
// on destruction.
BenchGame::BenchGame(Vector2Int screenSize) : m_driver({.dataFolder = m_folder.Path(), .screenSize = screenSize}, 1) {}

void BenchGame::Run(const std::vector<std::string>& words) {
    Command::Run(m_driver, {words.begin(), words.end()});
}

int BenchGame::ReachLargestLevel() {
    Run({"to-map"});
    const auto content = Container::Global().Resolve<PackagedLevelContentManager>();
    // Largest means the longest JSON text, not the most objects. Every level is loaded to find it,
    // and the first wins a tie.
    const auto sizeOf = [content](const std::string& name) { return content->LoadLevelJsonSyncByName(name).size(); };
    const int number = content->GetLevelNumber(std::ranges::max(content->Levels(), {}, sizeOf));
    Run({"map-at", std::to_string(number)});
    return number;
}

// Returns as soon as loading ends, before the first turn, so that the load can be timed by itself.
void BenchGame::LoadLevel(int number) {
    Session()->LoadLevel(number, LevelType::Saga);
    m_driver.RunUntil([] { return !Session()->IsLoadingLevel(); }, "the level to load");
}

void BenchGame::OpenLevel(int number) {
    LoadLevel(number);
    Run({"wait-turn"});
}

void BenchGame::OpenLevelSource(const std::string& source) {
    // Each call writes over the same file, so only the latest source is kept.
    const std::string path = m_folder.PathOf("bench.level");
    Files::Write(path, source);
    Run({"open-level", path});
    Run({"wait-gone", "LevelStartPopup"});
    Run({"wait-turn"});
}

void BenchGame::LeaveLevel() {
    Session()->ExitLevel();
    Run({"to-map"});
}

void BenchGame::Draw() {
    m_driver.GetEngine().Draw();
    glFinish();
}

double BenchGame::StepWithoutRasterising() {
    // Primitives are dropped before they become pixels, so the cost leaves out filling the screen
    // but keeps the game's own work in issuing the draws.
    glEnable(GL_RASTERIZER_DISCARD);
    const double cost = Meters::ThreadCostOf([this] { m_driver.GetEngine().RunFrame(Time::FixedDelta(), true); });
    // Outside the measurement, so this wait is not counted, and the commands still pending do not
    // burden the next step.
    glFinish();
    glDisable(GL_RASTERIZER_DISCARD);
    return cost;
}

void BenchGame::DrawNowAndThen() {
    g_drawsNowAndThen = true;
}
