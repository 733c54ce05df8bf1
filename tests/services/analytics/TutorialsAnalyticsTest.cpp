#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "support/GameTest.h"

namespace {

class TutorialsAnalyticsTest : public GameTest {
protected:
    // Every "tutorial_step" that has reached the server, oldest first, as "name type number of steps".
    std::vector<std::string> Sent() {
        Run("seconds 3");
        std::vector<std::string> steps;
        for (const std::string& line : Strings::Split(m_driver.ServerControl({"events", "tutorial_step"}), "\n")) {
            if (line.find('{') == std::string::npos) continue;
            const Json event = Json::Parse(line.substr(line.find('{')));
            steps.push_back(event["tutorial_name"].StringOr("-") + " " + event["step_type"].StringOr("-") + " " +
                            event["step_number"].StringOr("-") + " of " + event["tutorial_steps"].StringOr("-"));
        }
        return steps;
    }
};

} // namespace

TEST_F(TutorialsAnalyticsTest, ALevelWithoutATutorialSaysSoAndANewBirdsTutorialStartsStepsAndPassesWithItsLevel) {
    // On the map before it, Cobb tells of the gift that waits in the inbox.
    const std::vector<std::string> gift{"Gift start 0 of 1", "Gift step 1 of 1", "Gift pass 2 of 1"};
    Run("map-at 6\nwin");
    std::vector<std::string> sent = gift;
    sent.push_back("no_tutorial none 0 of 0");
    EXPECT_EQ(Sent(), sent);

    Run("to-map\nmap-at 4\nwin");
    sent.insert(sent.end(), {"Flick start 0 of 1", "Flick step 1 of 1", "Flick pass 2 of 1"});
    EXPECT_EQ(Sent(), sent);
}

TEST_F(TutorialsAnalyticsTest, AMapTutorialStartsAtItsGateCountsTheTapThatItWaitsForAndPasses) {
    // The second level aims at a pig; back on the map after its win, Cobb speaks of the sun chest.
    Run("map-at 2\nwin\nto-map");
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{"AimAtPig start 0 of 1", "AimAtPig step 1 of 1", "AimAtPig pass 2 of 1",
                                        "SunChest start 0 of 1", "SunChest step 1 of 1", "SunChest pass 2 of 1"}));
}
