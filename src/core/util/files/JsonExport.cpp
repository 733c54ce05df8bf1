/*
 * Exports a JSON value in two steps: Prepare checks its depth and sorts its keys in place, then
 * the text is written in one go. Since Prepare comes first, a value that is too deep throws before
 * the file is touched.
 */
#include "core/util/files/JsonExport.h"

#include "engine/async/WorkerPool.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

#include <algorithm>

namespace {

constexpr int MaxDepth = 25;

void Prepare(Json& value, bool sortKeys, int depth) {
    if (!value.IsArray() && !value.IsObject()) {
        return;
    }
    // The outermost container is level 1, so 25 nested containers pass and a 26th throws, even an
    // empty one. Plain values returned above and add no level.
    if (depth > MaxDepth) {
        throw JsonError("The value is nested too deeply to export");
    }
    if (value.IsArray()) {
        for (Json& item : value.Items()) {
            Prepare(item, sortKeys, depth + 1);
        }
        return;
    }
    if (sortKeys) {
        std::ranges::sort(value.Members(), {}, &Json::Member::first);
    }
    for (auto& [key, member] : value.Members()) {
        Prepare(member, sortKeys, depth + 1);
    }
}

std::string IndentWithTabs(const Json& value) {
    std::vector<std::string> lines = Strings::Split(value.Dump(1), "\n");
    for (std::string& line : lines) {
        // Relies on Dump(1) indenting by one space a level, so each leading space becomes one tab.
        // Spaces after the first other character stay.
        std::fill(line.begin(), std::ranges::find_if(line, [](char character) { return character != ' '; }), '\t');
    }
    return Strings::Join(lines, "\n");
}

} // namespace

void JsonExport::Export(Json value, const std::string& path, bool prettyPrint, bool sortKeys) {
    Prepare(value, sortKeys, 1);
    Files::Write(path, prettyPrint ? IndentWithTabs(value) : value.Dump());
}

Observable<> JsonExport::ExportObservable(Json value, const std::string& path, bool prettyPrint, bool sortKeys) {
    // Captures copies, so the worker does not depend on the caller's value or path.
    return WorkerPool::Run([=] { Export(value, path, prettyPrint, sortKeys); }).Replay(Owner::Run());
}
