#include "backend/session/SkerryServices.h"
#include "core/services/IUserPrefs.h"
#include "engine/base/Json.h"
#include "engine/base/Object.h"
#include "engine/base/Strings.h"
#include "meta/events/slt/SLTLifeManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AttributionAnalytics.h"
#include "services/analytics/TimeAnalytics.h"
#include "support/GameTest.h"

namespace {

class Analytics : public GameTest {
protected:
    // Of each such event that has reached the server since the last call, the values under the keys.
    std::vector<std::string> News(const std::string& name, const std::vector<std::string>& keys) {
        Run("seconds 3");
        std::vector<std::string> events;
        for (const std::string& line : Strings::Split(m_driver.ServerControl({"events", name}), "\n")) {
            if (line.find('{') == std::string::npos) continue;
            const Json parameters = Json::Parse(line.substr(line.find('{')));
            std::vector<std::string> values;
            for (const std::string& key : keys) {
                values.push_back(parameters[key].StringOr("?"));
            }
            events.push_back(Strings::Join(values, " "));
        }
        return {events.begin() + std::exchange(m_seen, std::ssize(events)), events.end()};
    }
    std::vector<std::string> Actions() { return News("ui_action", {"origin_screen", "ui_element", "target_screen"}); }

private:
    std::ptrdiff_t m_seen = 0;
};

using Lines = std::vector<std::string>;

} // namespace

TEST_F(Analytics, EachStepThroughTheInterfaceIsReportedOnceAlsoAfterARelogin) {
    for (const char* arrival : {"to-map", "pause\nskip 86400\nresume\nwait Logo\nto-map"}) {
        Run(arrival);
        Actions();
        Run("back\nwait ExitGamePopup\ntap Stay\nwait-gone ExitGamePopup");
        EXPECT_EQ(Actions(), (Lines{"paddock_meta automatic exit_game_popup", "exit_game_popup stay paddock_meta"}));
    }
}

// The settings open on the click itself, before the click is heard, so their opening names no element.
TEST_F(Analytics, OpeningAndClosingTheSettingsIsReportedOnceEachAlsoAfterARelogin) {
    for (const char* arrival : {"to-map", "pause\nskip 86400\nresume\nwait Logo\nto-map"}) {
        Run(arrival);
        Actions();
        Run("tap SettingsButton\nwait-tappable SettingsPopup/Panel/Close\ntap SettingsPopup/Panel/Close\nwait-gone "
            "SettingsPopup");
        EXPECT_EQ(Actions(), (Lines{"paddock_meta automatic settings_popup", "settings_popup close paddock_meta"}));
    }
}

TEST_F(Analytics, AClickThatOpensNothingIsReportedWithItsScreen) {
    Run("level 2");
    Actions();
    Run("tap Pause");
    EXPECT_EQ(Actions(), Lines{"core_level_loader pause core_level_loader"});
}

TEST_F(Analytics, ThePlayersStateWinsOverTheCallersKeys) {
    Run("to-map");
    AnalyticsManager::SendAnalyticEvent("probe", {{"level_max", "mine"}, {"own", "kept"}});
    EXPECT_EQ(News("probe", {"level_max", "own", "game_mode", "slt_level_index", "brewer_potion", "cheat_build"}),
              Lines{"1 kept saga ? none 0"});
    EXPECT_EQ(Service<AnalyticsManager>()->GetPlayerState().size(), 30u);
}

// A source that has gone ends the state where it stands, and the rows so far keep their order.
TEST_F(Analytics, AMissingSourceKeepsTheRowsBeforeIt) {
    Run("to-map");
    ObjectAccess::EndLifetime(*Service<SLTLifeManager>());
    Lines keys;
    for (const auto& [key, value] : Service<AnalyticsManager>()->GetPlayerState()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (Lines{"session_id", "level_max", "level_attempts", "bal_hc", "bal_hc_free", "bal_hc_paid",
                           "bal_life", "cheat_build"}));
}

TEST_F(Analytics, AConversionIsSentOnceAndOnlyOnTheFirstDay) {
    const auto conversions = [this] { return News("attribution_info", {"event"}); };
    Run("to-map\nrestart\nto-map\nrestart\nto-map");
    EXPECT_EQ(conversions(), Lines{});
    Run("restart\nto-map\nseconds 2\nrestart\nto-map");
    EXPECT_EQ(conversions(), Lines{"session_count"});

    Service<AttributionAnalytics>()->OnLevelCompleted(/*movesUsed=*/8, /*superChargeCount=*/0);
    EXPECT_EQ(conversions(), Lines{"mean_moves_used_android"});
    Run("skip 86400");
    Service<AttributionAnalytics>()->OnLevelCompleted(100, 100);
    EXPECT_EQ(conversions(), Lines{});
}

// Without the kit's analytics a conversion stays unsent, and the level's end goes on; the next change sends it.
TEST_F(Analytics, AConversionThatFindsNoAnalyticsIsSentAtTheNextChange) {
    const auto conversions = [this] { return News("attribution_info", {"event"}); };
    Run("to-map");
    Service<SkerryServices>()->Cleanup();
    EXPECT_NO_THROW(Service<AttributionAnalytics>()->OnLevelCompleted(/*movesUsed=*/8, /*superChargeCount=*/0));
    EXPECT_NO_THROW(Service<TimeAnalytics>()->OneSecondTick(1000));
    Run("restart\nto-map");
    EXPECT_EQ(conversions(), Lines{});
    Service<AttributionAnalytics>()->OnLevelCompleted(100, 0);
    EXPECT_EQ(conversions(), (Lines{"mean_moves_used", "mean_moves_used_android"}));
}

// A first launch may start the services before its save has a player, and the date of the first start is then kept
// at the first look at the history that comes after.
TEST_F(Analytics, AFirstStartThatTheSaveMissedIsKeptAtTheNextLook) {
    const auto conversions = [this] { return News("attribution_info", {"event"}); };
    Run("to-map");
    Service<IUserPrefs>()->DeleteKey("Key");
    Service<AttributionAnalytics>()->OnSessionStarted();
    EXPECT_NE(Service<IUserPrefs>()->GetString("Key").find("\"firstInitializeDate\":\"20"), std::string::npos)
        << Service<IUserPrefs>()->GetString("Key");
    Run("skip 90000");
    for (int session = 0; session < 3; ++session)
        Service<AttributionAnalytics>()->OnSessionStarted();
    EXPECT_EQ(conversions(), Lines{});
}

// The driver's clock runs at a steady 60 frames a second, which is also as fast as a single frame may count.
TEST_F(Analytics, ALevelsSummaryTellsItsFrameRates) {
    Run("level 2\nautoplay\nwait LevelCompletePopup");
    EXPECT_EQ(News("level_summary", {"avg_fps", "median_fps", "min_fps", "max_fps"}), Lines{"60.00 60.00 60.00 60.00"});
}
