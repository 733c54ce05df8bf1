#include "backend/session/SkerryAssetUtils.h"
#include "backend/session/SkerryServices.h"
#include "engine/base/Files.h"
#include "engine/scene/Time.h"
#include "support/GameTest.h"

namespace {

class AssetShelfTest : public GameTest {
protected:
    // Whether the game fetched the file, and how many seconds that took.
    std::pair<bool, double> Fetch(const std::string& name) {
        const auto outcome = std::make_shared<std::optional<bool>>();
        const double start = Time::RealNow();
        Service<SkerryServices>()->SkerryAssets()->LoadAsset(name).Subscribe(
            Owner::Run(), [outcome](const SkerryAssets::Paths&) { *outcome = true; },
            [outcome](const StreamError&) { *outcome = false; });
        m_driver.RunUntil([outcome] { return outcome->has_value(); }, "the download");
        return {**outcome, Time::RealNow() - start};
    }
};

// The bytes keep coming, so the game waits for a slow file as long as its time-out lets it.
TEST_F(AssetShelfTest, ASlowFileArrivesWholeUnlessItTakesLongerThanTheTimeOut) {
    const std::string bytes(40'000, 'x');
    for (const char* name : {"slow.txt", "slower.txt"}) {
        m_driver.ServerControl({"put-file", name, bytes});
    }
    m_driver.ServerControl({"slow-file", "slow.txt", "20"});
    m_driver.ServerControl({"slow-file", "slower.txt", "90"});
    Run("to-map");

    const auto [slowArrived, slowSeconds] = Fetch("slow.txt");
    EXPECT_TRUE(slowArrived);
    EXPECT_GE(slowSeconds, 20);
    EXPECT_EQ(Files::Read(SkerryAssetUtils::GetAssetPath("slow.txt")), bytes);

    const auto [slowerArrived, slowerSeconds] = Fetch("slower.txt");
    EXPECT_FALSE(slowerArrived);
    EXPECT_NEAR(slowerSeconds, 60, 1);
}

} // namespace
