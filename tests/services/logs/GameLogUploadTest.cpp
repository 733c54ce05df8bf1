/*
 * Sends log reports from the running game to the test server and reads back what arrived. A report
 * starts from a sender built for the test or from the console, goes up as JSON with its files in
 * base64, and comes back through LatestReport, while the sender's callback gives the outcome text.
 * The tests differ in what is attached: the collector's log file, or the save data with an
 * optional tag, and for the console its log and a picture as well.
 */
#include "backend/save/UserPrefs.h"
#include "backend/session/SkerryServices.h"
#include "core/util/logging/Debug.h"
#include "economy/profile/PlayerProfile.h"
#include "engine/base/Crypto.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Label.h"
#include "services/logs/LogCollector.h"
#include "support/GameTest.h"
#include "tools/console/ConsoleLog.h"
#include "tools/console/ConsoleUI.h"
#include "tools/console/SkerryGameLogs.h"

namespace {

class GameLogUpload : public GameTest {
protected:
    void SetUp() override {
        Run("to-map");
        // The sender has no asset of its own, so a template with just this component is added
        // under the name that Load asks for below; it has to be added before the load.
        AssetLibrary::AddFile("LogSender.template.json", R"({"SkerryGameLogs": {}})");
        m_sender = Container::Current()
                       .Instantiate(AssetLibrary::Load<SceneObject>("LogSender").Get(), nullptr)
                       ->GetComponent<SkerryGameLogs>();
    }

    // The latest report that the server took: its id, description and each file's name, type and contents.
    struct Report {
        std::string id;
        std::string description;
        std::vector<std::array<std::string, 3>> files;
    };
    // Each report is a line with the id up to the first space and then the JSON body. Lines
    // without a brace are skipped and each report replaces the one before, so the last one stays.
    // With no report at all the result has an empty id and no files. Content that is not valid
    // base64 shows as "?".
    Report LatestReport() {
        const auto lines = Strings::Split(m_driver.ServerControl({"game-logs"}), "\n");
        Report report;
        for (const std::string& line : lines) {
            if (line.find('{') == std::string::npos) continue;
            const Json body = Json::Parse(line.substr(line.find('{')));
            report = {line.substr(0, line.find(' ')), body["description"].StringOr("?"), {}};
            for (const Json& item : body["logItems"].Items()) {
                report.files.push_back({item["fileName"].StringOr("?"), item["contentType"].StringOr("?"),
                                        Crypto::FromBase64(item["content"].StringOr("")).value_or("?")});
            }
        }
        return report;
    }
    // What the sender's callback heard, once it has.
    std::string Outcome() {
        // The outcome is never cleared, so this waits only for the first one in a test; a later
        // call returns at once.
        m_driver.RunUntil([this] { return !m_outcome.empty(); }, "the upload");
        return m_outcome;
    }
    Delegate<void(const std::string&)> Listen() {
        return {Owner::Run(), [this](const std::string& text) { m_outcome = text; }};
    }

    Ref<SkerryGameLogs> m_sender;
    std::string m_outcome;
};

} // namespace

TEST_F(GameLogUpload, AnExceptionThatTheGameReportsReachesTheServerInThisRunsLogFile) {
    LogCollector& collector = LogCollector::Instance();
    // The collector has to be active before the exception is logged, or it would not hear of it.
    collector.Activate();
    Debug::LogException(std::runtime_error("the cart lost a wheel"));

    // With postAll the report goes off at once; without it, as in the next test, the sender first
    // asks for a tag.
    m_sender->PostToSkerry(/*postAll=*/true, Listen());
    const Report report = LatestReport();
    EXPECT_EQ(Outcome(), "Log ID: " + LatestReport().id);
    EXPECT_EQ(report.description, "No description");
    ASSERT_EQ(report.files.size(), 1u);
    EXPECT_EQ(report.files[0][0], collector.CurrentFileName());
    EXPECT_EQ(report.files[0][1], "text/plain");
    // The exception's type name is written on the line after its message, where other entries have
    // their stack trace.
    EXPECT_NE(report.files[0][2].find(" | Exception | the cart lost a wheel\nstd::runtime_error\n"), std::string::npos);

    // Without postAll the collector sends its short list, whose file name has a prefix. No
    // callbacks are given, so there is no outcome to wait for and the test lets a second pass
    // instead.
    collector.PostToSkerry(Service<SkerryServices>()->GameLogs(), /*postAll=*/false, nullptr, nullptr);
    Run("seconds 1");
    EXPECT_EQ(LatestReport().files.at(0)[0], "short_" + collector.CurrentFileName());
}

TEST_F(GameLogUpload, ATaggedReportHoldsTheSaveDataAndTheTagAndSaysHowItWent) {
    m_sender->PostToSkerry(/*postAll=*/false, Listen());
    Run("wait InputValuePopup\ntap InputField\ntype wobbly-tower\nseconds 1");
    Picture("game-log-tag");
    Run("tap Ok");
    EXPECT_EQ(Outcome(), "Log ID: " + LatestReport().id);
    Run("wait MessagePopup\nseconds 1");
    Picture("game-log-sent");

    const Report report = LatestReport();
    EXPECT_EQ(report.description, "Log " + Service<PaddockMeta::PlayerProfile>()->GetPlayerName());
    ASSERT_EQ(report.files.size(), 2u);
    EXPECT_EQ((std::array<std::string, 2>{report.files[0][0], report.files[0][1]}),
              (std::array<std::string, 2>{"prefs.json", "text/json"}));
    const Ref<UserPrefs> prefs = Service<UserPrefs>();
    // The save data is exported again here, so the comparison holds only while nothing has changed
    // it since the upload.
    EXPECT_EQ(report.files[0][2], prefs->GetUserDataAsJson(prefs->CurrentUserId()));
    EXPECT_EQ(report.files[1], (std::array<std::string, 3>{"wobbly-tower.txt", "text/plain", "wobbly-tower"}));

    Run("tap Ok\nwait-gone MessagePopup");
    // An empty tag adds no file, which leaves the save data alone in the report.
    m_sender->SendLogsWithTag("");
    Run("wait MessagePopup");
    EXPECT_EQ(LatestReport().files.size(), 1u);
}

// A tag is typed by hand, so only its text goes in as it is, and its file name keeps what a file name may hold.
TEST_F(GameLogUpload, ATagsFileNameHoldsOnlyLettersDigitsAndDashes) {
    // Each character outside the permitted set becomes one underscore: "../../" gives six. The
    // replacement goes by character and not by byte, so the slash, the two-byte and the three-byte
    // character at the end of the last tag give three underscores, not six.
    const std::vector<std::array<std::string, 2>> cases = {
        {"wobbly-tower_2", "wobbly-tower_2.txt"},
        {"../../etc/passwd", "______etc_passwd.txt"},
        {"tower 2/\xC3\xA9\xE2\x82\xAC", "tower_2___.txt"},
    };
    for (const auto& [tag, name] : cases) {
        m_sender->SendLogsWithTag(tag);
        Run("wait MessagePopup\ntap Ok\nwait-gone MessagePopup");
        const Report report = LatestReport();
        ASSERT_FALSE(report.files.empty());
        // The tag's file comes last in the report, after the save data, and holds the tag
        // unchanged.
        EXPECT_EQ(report.files.back(), (std::array<std::string, 3>{name, "text/plain", tag}));
    }
}

TEST_F(GameLogUpload, AReportFromTheConsoleHoldsItsLogAndThePictureTakenAsItOpenedAndClosesIt) {
    const Ref<ConsoleLog> console = ConsoleLog::Instance();
    ASSERT_TRUE(console);
    // Logged before the console opens, so the line must already be in the log that the console
    // sends.
    Log::Info("the cart rolls on");
    console->GetComponent<ConsoleUI>()->Toggle();
    // The picture is taken as the console opens, so a few frames pass before the report is asked
    // for.
    Run("frames 3");
    ASSERT_TRUE(console->Show());

    console->GetComponent<SkerryGameLogs>()->SendLogsWithTag("");
    Run("wait MessagePopup");
    EXPECT_FALSE(console->Show());
    const Report report = LatestReport();
    // The tag is empty, so the three files are the console's log, the picture and the save data,
    // in that order.
    ASSERT_EQ(report.files.size(), 3u);
    EXPECT_EQ((std::array<std::string, 2>{report.files[0][0], report.files[0][1]}),
              (std::array<std::string, 2>{"debug.txt", "text/plain"}));
    EXPECT_NE(report.files[0][2].find("the cart rolls on"), std::string::npos);
    EXPECT_EQ((std::array<std::string, 2>{report.files[1][0], report.files[1][1]}),
              (std::array<std::string, 2>{"screenshot.jpg", "image/jpeg"}));
    // A PNG file starts with one byte that is not text and then these three letters, so the first
    // byte is skipped.
    EXPECT_EQ(report.files[1][2].substr(1, 3), "PNG");
    EXPECT_EQ(report.files[2][0], "prefs.json");
}

TEST_F(GameLogUpload, TheConsolesLogFilesButtonAsksForATagAndShowsTheOutcome) {
    const Ref<ConsoleLog> console = ConsoleLog::Instance();
    ASSERT_TRUE(console);
    console->GetComponent<ConsoleUI>()->Toggle();
    // Ok is tapped with nothing typed, so this also covers a report without a tag that is started
    // from the button.
    Run("frames 3\ntap SendLogFiles\nwait InputValuePopup\ntap Ok\nwait MessagePopup");
    EXPECT_EQ(console->GetTransform()->Find("Panel/Status")->GetComponent<Label>()->Text(),
              "Log ID: " + LatestReport().id);
}
