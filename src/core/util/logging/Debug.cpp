/*
 * Filters log lines and debug drawing through one shared switch, and passes errors and exceptions
 * on to signals. Log and LogWarning put file, line and member name in front of the text, while
 * WriteFormatted writes it bare. The shapes reduce to line segments around a centre, drawn through
 * DrawOffsets, which does not look at the switch. LogError and LogException do not look at it
 * either: they do no more than call their signal's listeners.
 */
#include "core/util/logging/Debug.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/PerRun.h"
#include "engine/render/DebugDraw.h"

namespace Debug {
namespace {

// The switch and both signals live together here, and the functions below reach them through
// s_state.
struct State {
    bool enableLogging = false;
    Signal<std::string_view> errorLogged;
    Signal<const std::exception&> exceptionLogged;
};

PerRun<State> s_state;

// "void Loader::Init(int)" gives "Init".
std::string_view MemberName(std::string_view signature) {
    constexpr std::string_view Unnamed = "(anonymous namespace)";
    // The unnamed namespace has a parenthesis of its own, which would be mistaken for the start of
    // the parameters. It counts here just when it holds the first one, not when it belongs to a
    // parameter's type. Without any parenthesis, npos + 1 wraps to 0 and the test fails.
    if (const size_t found = signature.find(Unnamed); found < signature.find('(') + 1) {
        // "void (anonymous namespace)::Loader::Init(int)" becomes "::Loader::Init(int)".
        signature.remove_prefix(found + Unnamed.size());
    }
    signature = signature.substr(0, signature.find('('));
    // When no separator is found, npos + 1 is 0 and the whole text is kept.
    return signature.substr(signature.find_last_of(": *&") + 1);
}

void WriteWithOrigin(LogLevel level, std::string_view message, const std::source_location& origin) {
    if (isDebugBuild && EnableLogging()) {
        ::Log::Write(level, Format("[{0}:{1} {2}] {3}", Files::NameOf(origin.file_name()), origin.line(),
                                   MemberName(origin.function_name()), message));
    }
}

// Works in the plane: the z of the centre is dropped.
void DrawOffsets(Vector3 center, Vector2 from, Vector2 to, Color color, float duration) {
    DebugDraw::Line(Vector2(center) + from, Vector2(center) + to, color, duration);
}

} // namespace

bool EnableLogging() {
    return s_state->enableLogging;
}
void SetEnableLogging(bool enabled) {
    s_state->enableLogging = enabled;
}

void Log(std::string_view message, std::source_location origin) {
    WriteWithOrigin(LogLevel::Info, message, origin);
}

void LogWarning(std::string_view message, std::source_location origin) {
    WriteWithOrigin(LogLevel::Warning, message, origin);
}

// The text arrives already formatted, so LogFormat pays for formatting even when the line is not
// written; DEBUG_LOG skips that outside development builds.
void WriteFormatted(LogLevel level, const std::string& message) {
    if (isDebugBuild && EnableLogging()) {
        ::Log::Write(level, message);
    }
}

void DrawLine(Vector3 start, Vector3 end, Color color, float duration) {
    if (EnableLogging()) {
        DebugDraw::Line(start, end, color, duration);
    }
}

// Goes through DrawLine and so obeys the logging switch, unlike the shapes below.
void DrawRay(Vector3 start, Vector3 direction, Color color, float duration) {
    DrawLine(start, start + direction, color, duration);
}

void Draw2DBox(Vector3 center, Vector2 size, Color color, float duration) {
    const Vector2 half = size / 2.f;
    // Clockwise from the top left, so that joining neighbours gives the outline; the modulo closes
    // it from the last corner to the first. Size (4, 2) gives (-2, 1), (2, 1), (2, -1), (-2, -1).
    const Vector2 corners[] = {{-half.x, half.y}, half, {half.x, -half.y}, -half};
    for (int i = 0; i < 4; ++i) {
        DrawOffsets(center, corners[i], corners[(i + 1) % 4], color, duration);
    }
}

void Draw2DBox(Vector2 topLeft, Vector2 bottomRight, Color color, float duration) {
    // With y pointing up, the minimum takes its y from the bottom right: (0, 5) and (3, 1) give a
    // box from (0, 1) to (3, 5).
    DrawBounds(Rect::FromMinMax({topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}), color, duration);
}

void DrawBounds(const Rect& bounds, Color color, float duration) {
    Draw2DBox(Vector3(bounds.Center(), 0), bounds.Size(), color, duration);
}

void DrawCircle(Vector3 center, float radius, Color color, float duration) {
    constexpr int Segments = 100;
    // Steps of 3.6 degrees from the top; point(100) has gone the full 360 degrees and so meets
    // point(0).
    const auto point = [radius](int i) { return Math::Rotate({0, radius}, 360.f / Segments * static_cast<float>(i)); };
    for (int i = 0; i < Segments; ++i) {
        DrawOffsets(center, point(i), point(i + 1), color, duration);
    }
}

void DrawCross(Vector3 center, Color color, float duration, float degrees, float size) {
    for (const Vector2 direction : {VectorUp, VectorLeft}) {
        // Half the size, since the line runs from the arm to its opposite: size is the full length
        // of a stroke.
        const Vector2 arm = Math::Rotate(direction * (size / 2), degrees);
        DrawOffsets(center, arm, -arm, color, duration);
    }
}

void LogError(std::string_view message) {
    ErrorLogged()(message);
}
void LogException(const std::exception& exception) {
    ExceptionLogged()(exception);
}

Signal<std::string_view>& ErrorLogged() {
    return s_state->errorLogged;
}
Signal<const std::exception&>& ExceptionLogged() {
    return s_state->exceptionLogged;
}

} // namespace Debug
