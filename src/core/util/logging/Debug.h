#pragma once

#include "engine/base/Color.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Rect.h"
#include "engine/base/Signal.h"

#include <exception>
#include <source_location>
#include <string_view>

// The game's logging. Info and warning lines are written only in development builds, while logging is enabled. Errors
// write nothing: they mark trouble that the game carries on from, and only tests and tools listen to them. What must
// reach someone goes to LogException. Main thread only.
namespace Debug {

#ifdef NDEBUG
inline constexpr bool isDebugBuild = false;
#else
inline constexpr bool isDebugBuild = true;
#endif

bool EnableLogging();
void SetEnableLogging(bool enabled);

// These are meant to be called through the macros below.
void Log(std::string_view message, std::source_location origin = std::source_location::current());
void LogWarning(std::string_view message, std::source_location origin = std::source_location::current());
void DrawLine(Vector3 start, Vector3 end, Color color, float duration = 0);
// Formatted lines, without their origin.
void WriteFormatted(LogLevel level, const std::string& message);
template <class... Args>
void LogFormat(std::string_view pattern, const Args&... args) {
    WriteFormatted(LogLevel::Info, Format(pattern, args...));
}
template <class... Args>
void LogWarningFormat(std::string_view pattern, const Args&... args) {
    WriteFormatted(LogLevel::Warning, Format(pattern, args...));
}
void DrawRay(Vector3 start, Vector3 direction, Color color, float duration = 0);

// Shapes are drawn even while logging is off.
void Draw2DBox(Vector3 center, Vector2 size, Color color, float duration = 0);
void Draw2DBox(Vector2 topLeft, Vector2 bottomRight, Color color, float duration = 0);
void DrawBounds(const Rect& bounds, Color color, float duration = 0);
void DrawCircle(Vector3 center, float radius, Color color, float duration = 0);
void DrawCross(Vector3 center, Color color, float duration, float degrees, float size);

void LogError(std::string_view message);
template <class... Args>
void LogErrorFormat(std::string_view pattern, const Args&... args) {
    LogError(Format(pattern, args...));
}

// Sends a non-fatal report to the crash-reporting service, in every build.
void LogException(const std::exception& exception);

Signal<std::string_view>& ErrorLogged();
// The crash reporter listens here.
Signal<const std::exception&>& ExceptionLogged();

} // namespace Debug

// Outside development builds these vanish, arguments included: DEBUG_LOG("[Shop] {0} offers", count).
#define DEBUG_ONLY(...) (Debug::isDebugBuild ? static_cast<void>(__VA_ARGS__) : void())
#define DEBUG_LOG(...) DEBUG_ONLY(Debug::Log(Format(__VA_ARGS__)))
#define DEBUG_WARNING(...) DEBUG_ONLY(Debug::LogWarning(Format(__VA_ARGS__)))
