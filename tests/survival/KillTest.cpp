#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "backend/operations/ClientOperationManager.h"
#include "economy/inventory/Inventory.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/inject/Container.h"
#include "programs/slingcart-drive/Command.h"
#include "programs/slingcart-drive/Driver.h"
#include "survival/Rounds.h"

namespace {

constexpr int NotYet = -1;
// What the server gives a new player: more coins than all the rounds spend.
constexpr int Plenty = 1'000'000;

// In memory that a game shares with the test, which outlives it.
struct Ledger {
    std::atomic<int> loadedCoins = NotYet;
    std::atomic<int> savedCoins = NotYet;
};

// Spends coins one at a time and syncs now and then. The server runs in this process, and so dies with it.
[[noreturn]] void PlayUntilKilled(const std::string& folder, int seed, Ledger& ledger) {
    try {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Driver driver(LaunchOptions{.dataFolder = folder}, seed);
        // The server gives a new player coins enough for every round, but until its answer has come and been saved,
        // the game holds only what it gave itself on its first start. No round before that has saved in the ledger,
        // so the one that waits for it here is compared with nothing.
        driver.ServerControl({"config", "GameParameterData.startingInventoryItems",
                              Format(R"([{{"type": "Currency", "id": "HardCoin", "amount": {0}}}])", Plenty)});
        Command::Run(driver, {"to-map"});
        const Ref<Inventory> inventory = Container::Global().Resolve<Inventory>();
        if (inventory->GetCoins() < Plenty / 2) {
            Container::Global().Resolve<ClientOperationManager>()->Flush();
            driver.RunUntil([&] { return inventory->GetCoins() >= Plenty / 2; }, "the server's coins");
            driver.RunFrames(2);
        }
        ledger.loadedCoins = inventory->GetCoins();
        ledger.savedCoins = inventory->GetCoins();
        while (true) {
            inventory->ApplyInventoryOperation(ItemType::Currency, -1, "HardCoin");
            driver.RunFrames(2);
            ledger.savedCoins = inventory->GetCoins();
            if (Random::Value() < 0.3f) Container::Global().Resolve<ClientOperationManager>()->Flush();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    _exit(1);
}

bool HasEnded(pid_t process) {
    siginfo_t info{};
    return waitid(P_PID, process, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

TEST(KillTest, TheNextStartHoldsTheLastSaveAndNothingTwice) {
    const TemporaryFolder folder;
    void* memory = mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Ledger& ledger = *new (memory) Ledger;
    RandomSource random(1);
    int checked = 0;

    for (int round = 0; round <= Rounds(12, 2000); ++round) {
        const int saved = ledger.savedCoins;
        ledger.loadedCoins = NotYet;
        const pid_t game = fork();
        if (game == 0) PlayUntilKilled(folder.Path(), round + 1, ledger);

        // One kill in three falls into the start-up, the very first launch included.
        const bool isEarly = round % 3 == 0 && round < Rounds(12, 2000);
        while (!isEarly && ledger.loadedCoins == NotYet && !HasEnded(game)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, isEarly ? 400'000 : 100'000)));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);

        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;
        if (saved == NotYet || ledger.loadedCoins == NotYet) continue;
        ASSERT_LE(ledger.loadedCoins, saved) << "round " << round;
        ASSERT_GE(ledger.loadedCoins, saved - 1) << "round " << round;
        ++checked;
    }
    const int spent = Plenty - ledger.savedCoins;
    std::printf("%d of %d rounds checked, %d coins spent\n", checked, Rounds(12, 2000) + 1, spent);
    EXPECT_GT(checked, 0);
    EXPECT_GT(spent, 0);
    EXPECT_LT(spent, Plenty / 2);
    munmap(memory, sizeof(Ledger));
}

} // namespace
