#pragma once

#include <map>
#include <set>
#include <string>

#include "tools/levels/PieceCatalog.h"

struct LevelData;

// Gives out a level's instance ids, and turns the marks of its pieces into component records.
class RecordWriter {
public:
    explicit RecordWriter(const PieceCatalog& catalog) : m_catalog(catalog) {}

    // A label may be used before the piece that bears it.
    int NewId(const std::string& label = {});
    // A later mark overrides the fields that an earlier one set.
    void Apply(const Piece::Mark& mark, int instanceId);
    // Throws LevelSourceError for a label that nothing bears, and for a field that no record has.
    void WriteInto(LevelData& level) const;

private:
    int IdOf(const std::string& label);
    Json ParseArgument(const std::string& text);
    Json Fill(const Json& pattern, const Piece::Mark& mark);

    const PieceCatalog& m_catalog;
    int m_lastId = 0;
    std::map<std::string, int> m_ids;
    std::set<std::string> m_borneLabels;
    Json m_lists = Json::Object();
};
