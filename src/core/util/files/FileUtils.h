#pragma once

#include "engine/async/Observable.h"

#include <string>

namespace FileUtils {

// Starts reading a text file on a worker at once. Its text, or the read's error, arrives on the main thread. The file
// is UTF-8 unless a byte-order mark says UTF-16.
Observable<std::string> OpenFileAsObservable(const std::string& path);

} // namespace FileUtils
