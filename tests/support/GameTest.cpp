/*
 * Drives the game by script lines and also reaches into its services for what a script would do
 * slowly. BookWin applies a win on the client, Sync flushes it to the server and waits, and
 * ServerCount asks the server what it holds.
 */
#include "support/GameTest.h"

#include "backend/operations/ClientOperationManager.h"
#include "backend/operations/LevelOperations.h"
#include "economy/chests/SunChestManager.h"
#include "economy/inventory/Inventory.h"
#include "engine/base/Strings.h"
#include "programs/slingcart-drive/Command.h"

GameTest::GameTest(std::uint64_t seed) : m_driver(LaunchOptions{.dataFolder = m_saves.Path()}, seed) {}

GameTest::GameTest(std::uint64_t seed, Vector2Int screenSize)
    : m_driver(LaunchOptions{.dataFolder = m_saves.Path(), .screenSize = screenSize}, seed) {}

std::string GameTest::Run(const std::string& script) {
    for (const std::string& line : Strings::Split(script, "\n")) {
        const auto words = Strings::Split(line, " ");
        try {
            Command::Run(m_driver, {words.begin(), words.end()});
        } catch (const DriveFailure& failure) {
            // The picture is taken before rethrowing, while the screen still shows the failure.
            // The new message puts the script line in front, so a long script tells where it
            // stopped.
            Picture("failed");
            throw DriveFailure("{0}: {1}", line, failure.what());
        }
    }
    return m_driver.LastOutput();
}

void GameTest::Picture(const std::string& name) {
    if (const char* folder = std::getenv("SLINGCART_PICTURES")) {
        m_driver.SaveScreenshot(Files::Join(folder, name + ".png"));
    }
}

void GameTest::BookWin(int movesLeft, int difficulty) {
    const Ref<SunChestManager> sunChest = Service<SunChestManager>();
    const Ref<ClientOperationManager> operations = Service<ClientOperationManager>();
    // Must come before the operation is built, which reads the result back through LastXpGain.
    sunChest->CalculateXpGain(movesLeft, difficulty, 0);
    operations->Apply<ClientOperations::SagaLevelCompleteOperation>(
        Service<Inventory>()->GetSagaLevel(), sunChest->LastXpGain(), ClientOperations::LevelCompletionResult::Success,
        nullptr, operations->EventManagers());
}

bool GameTest::Sync() {
    // Shared with the callback, so that a late answer still has somewhere to write if the wait is
    // abandoned. Empty means no answer yet, while false means the flush failed.
    const auto outcome = std::make_shared<std::optional<bool>>();
    Service<ClientOperationManager>()->Flush({Owner::Run(), [outcome](bool success) { *outcome = success; }});
    m_driver.RunUntil([outcome] { return outcome->has_value(); }, "the sync");
    return **outcome;
}

int GameTest::ServerCount(const std::string& type, const std::string& id) {
    // The reply begins with the id, so cutting off its length leaves the number; stoi skips any
    // space before it.
    return std::stoi(m_driver.ServerControl({"count", type, id}).substr(id.size()));
}

std::int64_t GameTest::ServerNow() {
    return Service<ClientOperationManager>()->ServerUTCTime();
}
