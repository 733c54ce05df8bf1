#pragma once

#include "engine/base/Format.h"
#include "engine/base/OrderedMap.h"

#include <string>

class Args;
class CheckpointSummary;
class LevelSummary;

// The parameters of a summary's analytics event, in the order in which they are added. The groups that the checkpoint's
// event and the level's have in common are summed over the checkpoints that the report covers.
class SummaryReport {
public:
    // Starts with the level's name, tag and version. Without `only` it covers the whole level.
    explicit SummaryReport(const LevelSummary& level, const CheckpointSummary* only = nullptr);

    template <class T>
    void Add(const std::string& key, const T& value) {
        m_parameters.Set(key, ToText(value));
    }

    void AddShots();
    void AddExtraMoveBlocks();
    void AddBoostersUsed();
    void AddBoostersBought();
    void AddBlocks();
    void AddGoals();
    void AddMechanics();
    void AddTokenTotals();
    void AddTokensByEvent();
    void AddProgressByShot();
    void AddProgressByMoves();

    void Send(const std::string& eventName) const;

private:
    template <class Figure, class... Args>
    int Total(Figure figure, const Args&... args) const;

    const LevelSummary& m_level;
    const CheckpointSummary* m_only;
    OrderedMap<std::string, std::string> m_parameters;
};
