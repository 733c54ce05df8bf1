/*
 * Keeps the clocks of a run: scaled game time, unscaled time, fixed-step time and real time, which
 * may be virtual. BeginFrame moves the frame clocks on; BeginFixedStep is then called until it
 * returns false, and each true moves the fixed clock one step towards game time. While a step is
 * open, Delta and Now answer with the fixed clock's values, so the same code works in both kinds
 * of update.
 */
#include "engine/scene/Time.h"

#include "engine/base/PerRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace {

// A longer frame slows the game down instead of making it catch up.
constexpr double LongestFrame = 1.0 / 3.0;
// Keeps rounding from putting off a step that falls exactly on a frame.
constexpr double StepTolerance = 1e-6;

struct Clocks {
    bool isVirtual = true;
    std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
    std::int64_t startUtcMilliseconds = 0;
    double virtualNow = 0;
    // Added to real and UTC time on either kind of clock, but never to game time.
    double skipped = 0;

    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float fixedDelta = 0.02f;
    float scale = 1;
    int frameCount = 0;
    bool inFixedStep = false;
};

PerRun<Clocks> s_clocks;

} // namespace

float Time::Delta() {
    return s_clocks->inFixedStep ? s_clocks->fixedDelta : s_clocks->delta;
}

float Time::UnscaledDelta() {
    return s_clocks->unscaledDelta;
}

double Time::Now() {
    return s_clocks->inFixedStep ? s_clocks->fixedNow : s_clocks->now;
}

double Time::UnscaledNow() {
    return s_clocks->unscaledNow;
}

double Time::RealNow() {
    const Clocks& clocks = *s_clocks;
    if (clocks.isVirtual) {
        return clocks.virtualNow + clocks.skipped;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - clocks.began).count() + clocks.skipped;
}

std::int64_t Time::UtcMilliseconds() {
    using namespace std::chrono;
    if (s_clocks->isVirtual) {
        return s_clocks->startUtcMilliseconds + std::llround(RealNow() * 1000);
    }
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    return sinceEpoch.count() + std::llround(s_clocks->skipped * 1000);
}

int Time::FrameCount() {
    return s_clocks->frameCount;
}

float Time::Scale() {
    return s_clocks->scale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, so game time can stand still but not run backwards.
    s_clocks->scale = std::max(0.0f, scale);
}

float Time::FixedDelta() {
    return s_clocks->fixedDelta;
}

void Time::SetFixedDelta(float seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0)) {
        throw std::invalid_argument("The fixed step must be longer than 0");
    }
    s_clocks->fixedDelta = seconds;
}

double Time::FixedNow() {
    return s_clocks->fixedNow;
}

bool Time::InFixedStep() {
    return s_clocks->inFixedStep;
}

float Time::FixedStepFraction() {
    // With now at 1.03, the fixed clock at 1.02 and a step of 0.02, the result is about 0.5:
    // halfway to the next step.
    const auto ahead = static_cast<float>(s_clocks->now - s_clocks->fixedNow);
    return std::clamp(ahead / s_clocks->fixedDelta, 0.0f, 1.0f);
}

void Time::Skip(double seconds) {
    s_clocks->skipped += seconds;
}

void Time::Block(double seconds) {
    if (!(seconds > 0)) return;
    if (s_clocks->isVirtual) {
        // A virtual clock jumps ahead at once instead of making the thread wait.
        s_clocks->skipped += seconds;
        return;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void Time::BeginRun(bool virtualClock, std::int64_t startUtcMilliseconds) {
    s_clocks->isVirtual = virtualClock;
    s_clocks->startUtcMilliseconds = startUtcMilliseconds;
}

void Time::BeginFrame(double realSeconds) {
    Clocks& clocks = *s_clocks;
    // Only the virtual real-time clock gets the full length. A frame of 0.5 seconds moves
    // virtualNow by 0.5, but unscaled time by a third of a second, and game time by that third
    // times the scale.
    const double seconds = std::min(realSeconds, LongestFrame);
    ++clocks.frameCount;
    clocks.virtualNow += realSeconds;
    clocks.unscaledDelta = static_cast<float>(seconds);
    clocks.unscaledNow += seconds;
    clocks.delta = static_cast<float>(seconds * clocks.scale);
    clocks.now += seconds * clocks.scale;
}

bool Time::BeginFixedStep() {
    Clocks& clocks = *s_clocks;
    // From 0, with a step of 0.02 and game time at 0.05, steps run to 0.02 and 0.04; the next
    // would reach 0.06, so this turns false and the remaining 0.01 carries over to the next frame.
    // The false result also closes the step, which puts Delta and Now back on the frame's values.
    clocks.inFixedStep = clocks.fixedNow + clocks.fixedDelta <= clocks.now + StepTolerance;
    if (clocks.inFixedStep) {
        clocks.fixedNow += clocks.fixedDelta;
    }
    return clocks.inFixedStep;
}
