#pragma once

#include "backend/kit/GameLogs.h"
#include "config/items/BoosterType.h"

#include "engine/async/Subscription.h"
#include "engine/base/Object.h"
#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Described.h"

#include <string>
#include <vector>

class GameManager;
class ILevelBotManager;
class LevelBotDataManager;
class SkerryServices;
struct LevelStatus;

// Writes what the bot did in a level, line by line, and sends it with the game logs at an issue and at the level's end
// when the tester wants it sent. Each post carries all the level's attachments so far.
class LevelBotReporter : public Object, public IStartable, public IDisposable {
    DESCRIBED(LevelBotReporter, Object)

public:
    void OnContextStart() override { Initialize(); }
    void Initialize();
    void Dispose() override;

    void LogLevelStart(const LevelStatus& status);
    void LogTurn(const LevelStatus& status);
    // Counted from 1.
    void LogCheckPointChange(int checkpoint);
    void LogExtraMoves(int moves);
    void LogBooster(BoosterType booster);
    void LogStartStop();
    void ReportIssue(const std::string& reason);
    void LogLevelEnd();

    void LogAction(const std::string& line) { m_lines.push_back(line); }
    void LogDivider() { LogAction(std::string(48, '-')); }
    void LogLevelGoals(const LevelStatus& status);
    std::string CreateLog() const;
    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    void Attach(const std::string& description, const std::string& fileName);
    void SendLog(const std::string& description);

    Inject<SkerryServices> m_skerryServices;
    Inject<ILevelBotManager> m_levelBotManager;
    Inject<LevelBotDataManager> m_dataManager;
    Inject<GameManager> m_gameManager;
    std::vector<std::string> m_lines;
    std::vector<Skerry::GameLogs::Item> m_items;
    double m_startTime = 0;
    int m_lastGoalsSum = 0;
    int m_turnsWithoutProgress = 0;
    SubscriptionBag m_disposables;
};
