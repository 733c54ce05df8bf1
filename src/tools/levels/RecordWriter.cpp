/*
 * Hands out instance ids and gathers, for each list of the level file, the JSON records that marks
 * ask for. Apply takes a mark's patterns from the catalog and fills in its arguments, where
 * "@label" becomes an id. WriteInto belongs at the end, once the labelled pieces have their ids,
 * and reads the gathered lists into the level.
 */
#include "tools/levels/RecordWriter.h"

#include "engine/base/Strings.h"
#include "engine/reflect/Serialize.h"
#include "level/model/data/LevelData.h"
#include "tools/levels/LevelSourceError.h"

namespace {

// Two kinds of record name their object by another key.
const char* IdKeyOf(const std::string& list) {
    return list == "collectableTokenTargets" || list == "weightingComponents" ? "m_instanceId" : "instanceId";
}

} // namespace

int RecordWriter::NewId(const std::string& label) {
    if (label.empty()) return ++m_lastId;
    if (!m_borneLabels.insert(label).second) throw LevelSourceError("two pieces are labelled '{0}'", label);
    return IdOf(label);
}

// Zero means that the map has just added the label, so real ids start at 1. Whichever comes first,
// a reference or the piece itself, draws the id, and the other gets the same one.
int RecordWriter::IdOf(const std::string& label) {
    int& id = m_ids[label];
    if (id == 0) id = ++m_lastId;
    return id;
}

void RecordWriter::Apply(const Piece::Mark& mark, int instanceId) {
    for (const auto& [list, fields] : m_catalog.RecordsOf(mark.name).Members()) {
        Json::ItemList& records = m_lists[list].Items();
        // Only the last record is compared, so marks of one piece must be applied together: after
        // another piece's record in the same list, a second one would begin.
        if (records.empty() || records.back().Get(IdKeyOf(list)) != Json(instanceId)) {
            records.push_back(Json::Object({{IdKeyOf(list), instanceId}}));
        }
        for (const auto& [field, pattern] : fields.Members()) {
            records.back().Set(field, Fill(pattern, mark));
        }
    }
}

Json RecordWriter::ParseArgument(const std::string& text) {
    if (text.starts_with('@')) return IdOf(text.substr(1));
    if (const std::optional<int> whole = Strings::ParseInt(text)) return *whole;
    if (const std::optional<float> number = Strings::ParseFloat(text)) return *number;
    if (const std::vector<std::string> pair = Strings::Split(text, "/"); pair.size() == 2) {
        return Json::Object({{"x", ParseArgument(pair[0])}, {"y", ParseArgument(pair[1])}});
    }
    return text;
}

// An argument that is left out leaves its field at the default.
Json RecordWriter::Fill(const Json& pattern, const Piece::Mark& mark) {
    Json filled = pattern;
    if (pattern.IsObject()) {
        for (auto& [field, value] : filled.Members()) {
            value = Fill(value, mark);
        }
    } else if (pattern == Json("$*")) {
        filled = Json::Array();
        for (const std::string& argument : mark.arguments) {
            filled.Add(ParseArgument(argument));
        }
    } else if (pattern.StringOr("").starts_with('$')) {
        // "$2" reads index 1. For "$0" the -1 wraps to the largest size_t, which is past the
        // arguments and gives null.
        const size_t index = Strings::ParseInt(pattern.AsString().substr(1)).value_or(0) - 1;
        filled = index < mark.arguments.size() ? ParseArgument(mark.arguments[index]) : Json();
    }
    return filled;
}

void RecordWriter::WriteInto(LevelData& level) const {
    for (const auto& [label, id] : m_ids) {
        if (!m_borneLabels.contains(label)) throw LevelSourceError("no piece is labelled '{0}'", label);
    }
    ReadJsonInto(level, m_lists);

    // Writing the level back shows which fields it really has. The first record stands for its
    // whole list, and the level is already filled when this check throws.
    const Json written = ToJson(level);
    for (const auto& [list, records] : m_lists.Members()) {
        for (const Json& record : records.Items()) {
            for (const auto& [field, value] : record.Members()) {
                if (!written.Has(list) || !written[list][0].Has(field)) {
                    throw LevelSourceError("a level file has no field {0}.{1}", list, field);
                }
            }
        }
    }
}
