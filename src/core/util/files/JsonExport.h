#pragma once

#include "engine/async/Observable.h"
#include "engine/base/Json.h"

// Writes JSON files; a pretty one is indented with tabs. A value nested deeper than 25 levels is a JsonError.
namespace JsonExport {

void Export(Json value, const std::string& path, bool prettyPrint, bool sortKeys);
// Starts writing on a worker at once, and ticks when the file is written.
Observable<> ExportObservable(Json value, const std::string& path, bool prettyPrint, bool sortKeys);

} // namespace JsonExport
