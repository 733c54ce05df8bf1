/*
 * Keeps a text log of the bot's play and posts it to the backend when a level ends or the bot
 * seems stuck. LogLevelStart must come first, as it sets the start time, the goal sum and the turn
 * counter that LogTurn and LogLevelEnd measure against. LogTurn judges progress by the sum of the
 * remaining goal counts. Issue and end reports attach the log as it stands at that moment, and
 * post it if sending is switched on.
 */
#include "tools/bots/LevelBotReporter.h"

#include "backend/session/SkerryServices.h"
#include "core/util/runtime/DateTimeUtils.h"
#include "level/flow/GameManager.h"
#include "level/flow/LevelStatus.h"
#include "tools/bots/LevelBotDataManager.h"
#include "tools/bots/LevelBotManager.h"

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

#include <cmath>

DESCRIBE(LevelBotReporter) {
    INJECTS(m_skerryServices, m_levelBotManager, m_dataManager, m_gameManager);
    STATE(m_lines, m_turnsWithoutProgress);
}

namespace {

int GoalsSum(const LevelStatus& status) {
    // Goals of 3 and 4 give 7; a status without goals gives 0. Since just the sum is compared, one
    // goal falling by 1 while another rises by 1 counts as no progress.
    int sum = 0;
    if (status.ActiveLevelGoals) {
        for (const auto& [goal, count] : *status.ActiveLevelGoals)
            sum += count;
    }
    return sum;
}

std::string Now() {
    return DateTimeUtils::LocalNow().ToString("yyyy-MM-dd HH:mm:ss");
}

// Hours, minutes and seconds of two digits and milliseconds of three; whole days are left out.
std::string PlayTime(double seconds) {
    // Rounding to milliseconds comes before the split, so 59.9996 seconds carries over to
    // 00:01:00:000. For 3725.5 seconds the result is 01:02:05:500, and 25 hours show as 01.
    const auto total = static_cast<long long>(std::llround(seconds * 1000));
    const long long milliseconds = total % 1000;
    const long long wholeSeconds = total / 1000;
    return Format("{0:02}:{1:02}:{2:02}:{3:03}", (wholeSeconds / 3600) % 24, (wholeSeconds / 60) % 60,
                  wholeSeconds % 60, milliseconds);
}

} // namespace

void LevelBotReporter::Initialize() {
    m_levelBotManager->ActiveStatusChanged().Subscribe(this, [this] { LogStartStop(); }).AddTo(m_disposables);
}

void LevelBotReporter::Dispose() {
    m_items.clear();
    m_disposables.Dispose();
}

void LevelBotReporter::LogLevelGoals(const LevelStatus& status) {
    std::string goals;
    // Missing goals are named in the log, to tell them from an empty set, which leaves nothing
    // after the heading.
    if (!status.ActiveLevelGoals) {
        goals = "No goals found";
    } else {
        for (const auto& [goal, count] : *status.ActiveLevelGoals)
            goals += Format("{0} {1};", EnumName(goal), count);
    }
    LogAction("Level Goals: " + goals);
}

void LevelBotReporter::LogLevelStart(const LevelStatus& status) {
    // Unscaled time is used because the bot may run the game faster, and the report gives real
    // play time.
    m_startTime = Time::UnscaledNow();
    m_turnsWithoutProgress = 0;
    // Taken at the start so that the first turn already has a sum to be compared with.
    m_lastGoalsSum = GoalsSum(status);
    LogAction(Format("Level #{0} start, date time {1}", m_levelBotManager->CurrentLevel(), Now()));
    LogDivider();
    LogAction("Bot type: " + std::string(EnumName(m_dataManager->BotType())));
    // The two counts differ when a move count of the bot's own has replaced the level's.
    LogAction(Format("Start moves: {0}, original moves: {1}", m_gameManager->MovesLeft(),
                     m_levelBotManager->OriginalMoves()));
    LogLevelGoals(status);
    if (m_dataManager->UseAutomaticExtraMoves()) {
        LogAction("Extra moves addition in use");
        LogAction(Format("Number of moves to add: {0}", m_dataManager->ExtraMoves()));
    }
    LogDivider();
}

// The bot plays on after a turns-limit issue, and it comes again every so many turns without progress.
void LevelBotReporter::LogTurn(const LevelStatus& status) {
    const int sum = GoalsSum(status);
    if (sum == m_lastGoalsSum) {
        // With a limit of 3, two turns without progress pass silently and the third is reported;
        // the reset then allows three more. A limit of 1 or less reports at every such turn.
        if (++m_turnsWithoutProgress < m_dataManager->TurnsLimit()) return;
        ReportIssue("Turns limit reached.");
        m_turnsWithoutProgress = 0;
        return;
    }
    // The goals are logged just when their sum changes, up or down, which keeps idle turns out of
    // the log.
    LogLevelGoals(status);
    m_lastGoalsSum = sum;
    m_turnsWithoutProgress = 0;
}

void LevelBotReporter::LogCheckPointChange(int checkpoint) {
    LogAction(Format("Check point #{0} start", checkpoint));
}

void LevelBotReporter::LogExtraMoves(int moves) {
    LogAction(Format("Extra moves added: {0}", moves));
}

void LevelBotReporter::LogBooster(BoosterType booster) {
    LogAction("Booster used: " + std::string(EnumName(booster)));
}

void LevelBotReporter::LogStartStop() {
    // The manager flips its flag before it emits, so this reads the new state: active means just
    // resumed.
    LogAction(std::string("User interference: Bot ") + (m_levelBotManager->IsActive() ? "resumed" : "paused"));
}

void LevelBotReporter::ReportIssue(const std::string& reason) {
    LogDivider();
    LogAction("!! " + reason);
    LogDivider();
    // The issue stays in the log even when sending is off. It is written before Attach, which
    // copies the text as it is then.
    if (!m_dataManager->SendLogs()) return;
    const int level = m_levelBotManager->CurrentLevel();
    Attach(Format("[BOT] Level #{0} issue log", level), Format("Level_{0}_IssueLog.txt", level));
    SendLog("Issue report");
}

void LevelBotReporter::LogLevelEnd() {
    LogDivider();
    LogAction("Level completed, date time " + Now());
    LogDivider();
    // Measured from the last LogLevelStart, and includes time during which the bot was paused.
    LogAction("Real play time: " + PlayTime(Time::UnscaledNow() - m_startTime));
    if (!m_dataManager->SendLogs()) return;
    const int level = m_levelBotManager->CurrentLevel();
    Attach(Format("[BOT] Level #{0} end log", level), Format("Level_{0}_EndLog.txt", level));
    SendLog("Level end log");
}

std::string LevelBotReporter::CreateLog() const {
    std::string text;
    // Each line ends in a newline, the last one too; an empty log gives an empty text.
    for (const std::string& line : m_lines)
        text += line + "\n";
    return text;
}

void LevelBotReporter::Attach(const std::string& description, const std::string& fileName) {
    // The attachment gets its own copy of the text, so clearing the lines later does not change
    // it.
    m_items.push_back({description, fileName, "text/plain", CreateLog()});
}

// The lines go once a post has arrived; a failed one leaves them for the next.
void LevelBotReporter::SendLog(const std::string& description) {
    const Ref<Skerry::GameLogs> logs = m_skerryServices->GameLogs();
    // Without a log service nothing is posted, and the lines stay for a later report.
    if (!logs) return;
    logs->Post("LevelBot log: " + description, m_items, {this, [this](std::int64_t) { m_lines.clear(); }}, {});
}
