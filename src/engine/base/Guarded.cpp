/*
 * Turns the exception being handled into a logged error.
 */
#include "engine/base/Guarded.h"

#include "engine/base/Log.h"

#include <exception>
#include <string>

void LogCurrentException(std::string_view where) noexcept {
    std::string what = "unknown exception";
    try {
        // Rethrows to learn the type; outside a catch block this would end the program.
        throw;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    Log::Error("Exception in " + std::string(where) + ": " + what);
}
